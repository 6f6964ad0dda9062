#pragma once
// The memorial tab's entries as values: what its options and digit fields hold, the rule they
// make, the entries a stored rule gives, and the corrections made when a field is left.
#include <QDate>
#include <QString>
#include <optional>

struct MemorialEntry {
    bool givenYear = false; // false: every year
    QString year;           // the year field's digits
    bool givenMonth = false;
    QString month;
    QString day;
    friend bool operator==(const MemorialEntry&, const MemorialEntry&) = default;
};

// The rule the entries make: "XXXX" or the year, "XX" or the month, and the day, joined by "/";
// the empty rule (no memorial day) unless every part that counts is there. A year or month
// left in its field while every year or every month is chosen does not count.
QString ComposedRule(const MemorialEntry& entry);

// The entries that show a stored rule: the empty rule gives every year, every month and empty
// fields; a day written with more leading zeros than the field holds shows as its number
// ("015" as 15). Nothing for a rule the calendar does not read as a memorial day, or one whose
// day the two-digit day field cannot hold (100 and above).
std::optional<MemorialEntry> EntryOfRule(const QString& rule);

// The month field's text after it was left: below 1 gives "1", above 12 gives "12", an empty
// field stays empty.
QString CorrectedMonth(const QString& month);

// The day field's text after it was left: below 1 gives "1"; above the days of the month gives
// that number, where the month is mo of year y (y empty: the current year) in the Gregorian
// calendar, and 31 when mo is empty or no month from 1 to 12.
QString CorrectedDay(const QString& day, const QString& mo, const QString& y, int currentYear);
