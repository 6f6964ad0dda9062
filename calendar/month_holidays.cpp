#include "month_holidays.h"

#include "national_holidays.h"

#include <QDate>

MonthHolidays LawHolidaysOfMonth(int year, int month, std::span<const HolidayRecord> fileRecords) {
    MonthHolidays holidays;
    std::array<bool, 32> byLaw{};
    for (const NationalHoliday& holiday : NationalHolidaysOf(year)) {
        if (holiday.date.month() == month) {
            const auto day = static_cast<size_t>(holiday.date.day());
            byLaw[day] = true;
            holidays.isHoliday[day] = true;
            holidays.names[day] = holiday.name;
        }
    }
    const int lastDay = QDate(year, month, 1).daysInMonth();
    for (const HolidayRecord& record : fileRecords) {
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
