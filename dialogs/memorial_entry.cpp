/*
 * Converts between a memorial rule's text, year/month/day with XXXX or XX standing for every year
 * or every month, and the fields of the memorial entry. ComposedRule joins the fields into the
 * text. EntryOfRule splits a stored rule back into fields through ParseMemorialRule.
 * CorrectedMonth and CorrectedDay clamp a typed field into range.
 */
#include "memorial_entry.h"

#include "memorial_rule.h"

namespace {

constexpr qsizetype kDayPositions = 2;

bool IsLeapYear(qint64 year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// Any year the field can hold, 0 included (the calendar shows none before 1): the Gregorian
// rule needs no date for it.
int DaysInMonth(qint64 year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month == 2 && IsLeapYear(year)) {
        return 29;
    }
    // month must be 1 to 12; CorrectedDay checks this before calling.
    return kDays[month - 1];
}

} // namespace

QString ComposedRule(const MemorialEntry& entry) {
    const QString year = entry.givenYear ? entry.year.trimmed() : QStringLiteral("XXXX");
    const QString month = entry.givenMonth ? entry.month.trimmed() : QStringLiteral("XX");
    const QString day = entry.day.trimmed();
    // A blank field leaves no rule: for example, a day left empty gives an empty text, not a
    // partial rule.
    if (year.isEmpty() || month.isEmpty() || day.isEmpty()) {
        return {};
    }
    return year + u'/' + month + u'/' + day;
}

std::optional<MemorialEntry> EntryOfRule(const QString& rule) {
    // No stored rule gives an entry with nothing filled in.
    if (rule.isEmpty()) {
        return MemorialEntry{};
    }
    const std::optional<MemorialRuleParts> parts = ParseMemorialRule(rule);
    if (!parts) {
        return std::nullopt;
    }
    // Leading zeros beyond the field's two places ("015") name the day the calendar reads.
    QString day = parts->day.toString();
    // A day text longer than the field is rewritten from its number and refused only if that is
    // still too long.
    if (day.size() > kDayPositions) {
        day = QString::number(parts->DayNumber());
        if (day.size() > kDayPositions) {
            return std::nullopt;
        }
    }
    MemorialEntry entry;
    entry.givenYear = !parts->EveryYear();
    if (entry.givenYear) {
        entry.year = parts->year.toString();
    }
    entry.givenMonth = !parts->EveryMonth();
    if (entry.givenMonth) {
        entry.month = parts->month.toString();
    }
    entry.day = day;
    return entry;
}

QString CorrectedMonth(const QString& month) {
    const QString digits = month.trimmed();
    if (digits.isEmpty()) {
        return digits;
    }
    // The field holds digits only, so for example "0" gives "1", "13" gives "12", and "05" is kept
    // as typed.
    const int number = digits.toInt();
    if (number < 1) {
        return QStringLiteral("1");
    }
    if (number > 12) {
        return QStringLiteral("12");
    }
    return digits;
}

QString CorrectedDay(const QString& day, const QString& mo, const QString& y, int currentYear) {
    const QString digits = day.trimmed();
    if (digits.isEmpty()) {
        return digits;
    }
    const int number = digits.toInt();
    if (number < 1) {
        return QStringLiteral("1");
    }
    // A blank year counts as the current year, and a blank month allows up to 31; for example, day
    // 30 in month 2 gives "29" in a leap year and "28" otherwise.
    const qint64 year = y.trimmed().isEmpty() ? currentYear : y.trimmed().toLongLong();
    const int month = mo.trimmed().isEmpty() ? 0 : mo.trimmed().toInt();
    const int limit = month >= 1 && month <= 12 ? DaysInMonth(year, month) : 31;
    return number > limit ? QString::number(limit) : digits;
}
