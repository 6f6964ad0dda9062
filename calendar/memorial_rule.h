#pragma once
// The memorial day rule: "year/month/day", with "XXXX" for every year and "XX" for every month,
// or the empty text for no memorial day.
#include <QDate>
#include <QStringView>
#include <optional>

// A rule taken apart at its first two slashes, each part as it is written.
//  - year: "XXXX", or one to four digits naming that year by its number ("999" is 999, "0999"
//    too);
//  - month: "XX", or one or two digits naming that month by its number ("04" is April);
//  - day: one or more digits, at most 32767 ("05" is the 5th).
struct MemorialRuleParts {
    QStringView year;
    QStringView month;
    QStringView day;
    bool EveryYear() const { return year == u"XXXX"; }
    bool EveryMonth() const { return month == u"XX"; }
    // The numbers the parts name; the wildcards name none (0).
    int YearNumber() const;
    int MonthNumber() const;
    int DayNumber() const;
};

// The parts of a rule of the form above; nothing for the empty rule and for any other text,
// blanks included. The calendar and the customisation dialog both read rules through this, so
// a rule is never read two ways. The parts point into rule.
std::optional<MemorialRuleParts> ParseMemorialRule(QStringView rule);

// The day the rule names in the month of D, or nothing when the rule does not apply to D's year
// and month or is not of the form. The day is returned as written, so it may be no day of that
// month (31 in April).
std::optional<int> MemorialDayInMonth(QStringView rule, QDate D);
