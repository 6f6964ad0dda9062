/*
 * Builds one month's holidays. National holidays are placed first and remembered in byLaw; then
 * the file records of that month fill only the days the law leaves free.
 */
#include "month_holidays.h"

#include <QDate>

MonthHolidays LawHolidaysOfMonth(int year, int month, std::span<const NationalHoliday> national,
                                 std::span<const HolidayRecord> fileRecords) {
    MonthHolidays holidays;
    const QDate first(year, month, 1);
    const int lastDay = first.daysInMonth();
    std::array<bool, 32> byLaw{};
    for (const NationalHoliday& holiday : national) {
        // Days counted from the 1st: QDate's month() and day() cost a calendar conversion each.
        const qint64 fromFirst = first.daysTo(holiday.date);
        if (fromFirst >= 0 && fromFirst < lastDay) {
            const auto day = static_cast<size_t>(fromFirst + 1);
            byLaw[day] = true;
            holidays.isHoliday[day] = true;
            holidays.names[day] = holiday.name;
        }
    }
    for (const HolidayRecord& record : fileRecords) {
        // Checking byLaw rather than isHoliday means a law day keeps its own name, while a later
        // file record on a free day overwrites an earlier one.
        if (record.month != month || record.day < 1 || record.day > lastDay ||
            byLaw[static_cast<size_t>(record.day)]) {
            continue;
        }
        const auto day = static_cast<size_t>(record.day);
        holidays.isHoliday[day] = true;
        holidays.names[day] = record.name;
    }
    return holidays;
}
