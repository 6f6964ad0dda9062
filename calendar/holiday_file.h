#pragma once
// The reader of the holiday data file "PelnorHD.Dat": every three items form a record of
// month, day and name.
#include "holiday_record.h"

#include <QByteArrayView>
#include <vector>

inline constexpr char kHolidayFileName[] = "PelnorHD.Dat";

struct HolidayFileContent {
    // The records that fit the holiday table, in file order.
    std::vector<HolidayRecord> records;
    // Records whose month is not 0..12 or whose day is not 0..31; they are left out.
    int skippedOutsideTable = 0;
    // Items after the last whole record (0, 1 or 2): a record the file ended inside.
    int itemsLeftOver = 0;
};

// A pure function of the file's bytes; never fails.
HolidayFileContent ParseHolidayFile(QByteArrayView bytes);
