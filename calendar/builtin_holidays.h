#pragma once
// The Japanese national holidays the calendar uses when no holiday data file exists. The dates
// are fixed; none moves with the year.
#include "holiday_record.h"

#include <array>

const std::array<HolidayRecord, 15>& BuiltinHolidays();
