#pragma once
// The holidays of one month of one year under the "Law" rules: the national holidays of that
// year, with the holiday file's own days added.
#include "holiday_record.h"
#include "national_holidays.h"

#include <QString>
#include <array>
#include <span>

struct MonthHolidays {
    // Indexed by day 1..31; entry 0 is never a holiday.
    std::array<bool, 32> isHoliday{};
    std::array<QString, 32> names;
};

// The days of national (the year's NationalHolidaysOf, which a caller may keep for the months of
// one year) that fall in the month, then every file record of that month on a day the law leaves
// free, with its name (a later record's name wins, as in the table). Records of other months, of
// day 0 or of a day after the month's last are not days of it.
MonthHolidays LawHolidaysOfMonth(int year, int month, std::span<const NationalHoliday> national,
                                 std::span<const HolidayRecord> fileRecords);
