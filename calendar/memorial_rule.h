#pragma once
// The memorial day rule: "year/month/day", with "XXXX" for every year and "XX" for every month,
// or the empty text for no memorial day.
#include <QDate>
#include <QStringView>
#include <optional>

// The day the rule names in the month of D, or nothing when the rule does not apply to D's year
// and month. The day is returned as written, so it may be no day of that month (31 in April).
//  - year part: "XXXX", or one to four digits naming that year by its number ("999" is 999,
//    "0999" too);
//  - month part: "XX", or one or two digits naming that month by its number ("04" is April);
//  - day part: one or more digits, at most 32767 ("05" is the 5th).
// Anything else, blanks included, is a malformed rule and names no day.
std::optional<int> MemorialDayInMonth(QStringView rule, QDate D);
