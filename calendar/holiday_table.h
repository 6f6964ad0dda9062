#pragma once
// The holiday table: a flag and a name for every (month 0..12, day 0..31). Month 0 and day 0
// hold records whose items were not numbers; they are never shown.
#include <QString>
#include <array>

class HolidayTable {
public:
    static constexpr int kMonths = 13;
    static constexpr int kDays = 32;

    static bool InTable(int month, int day) {
        return month >= 0 && month < kMonths && day >= 0 && day < kDays;
    }

    // bHoliday(month, day); false outside the table.
    bool IsHoliday(int month, int day) const;
    // stHolidayName(month, day); empty outside the table.
    QString Name(int month, int day) const;

    // Flags the day and stores its name; false, and nothing changes, outside the table.
    bool SetHoliday(int month, int day, const QString& name);
    // Flags the day and leaves its name alone, as a substitute holiday does; false, and nothing
    // changes, outside the table (the day after a Sunday the 31st).
    bool MarkSubstitute(int month, int day);
    // Clears the flags of months 1..12, days 1..31. Names stay until overwritten.
    void ClearFlags();

private:
    std::array<std::array<bool, kDays>, kMonths> bHoliday_{};
    std::array<std::array<QString, kDays>, kMonths> stHolidayName_{};
};
