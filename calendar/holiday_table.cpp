/*
 * Keeps a holiday flag and a name for each (month, day) cell, checking every access with InTable.
 * SetHoliday goes through MarkSubstitute, so both refuse the same cells, and ClearFlags resets the
 * flags between loads while the names stay.
 */
#include "holiday_table.h"

bool HolidayTable::IsHoliday(int month, int day) const {
    return InTable(month, day) && bHoliday_[static_cast<size_t>(month)][static_cast<size_t>(day)];
}

QString HolidayTable::Name(int month, int day) const {
    if (!InTable(month, day)) {
        return {};
    }
    return stHolidayName_[static_cast<size_t>(month)][static_cast<size_t>(day)];
}

bool HolidayTable::SetHoliday(int month, int day, const QString& name) {
    if (!MarkSubstitute(month, day)) {
        return false;
    }
    stHolidayName_[static_cast<size_t>(month)][static_cast<size_t>(day)] = name;
    return true;
}

bool HolidayTable::MarkSubstitute(int month, int day) {
    if (!InTable(month, day)) {
        return false;
    }
    bHoliday_[static_cast<size_t>(month)][static_cast<size_t>(day)] = true;
    return true;
}

void HolidayTable::ClearFlags() {
    // Starting at 1 leaves the flags of month 0 and day 0 as they are.
    for (size_t month = 1; month < kMonths; ++month) {
        for (size_t day = 1; day < kDays; ++day) {
            bHoliday_[month][day] = false;
        }
    }
}
