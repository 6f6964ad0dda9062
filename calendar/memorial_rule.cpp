/*
 * Splits a memorial rule at its first two slashes and checks each part: year and month must be a
 * wildcard or a bounded run of digits, and the day must be plain digits. The number accessors read
 * the kept views again, and MemorialDayInMonth matches the parts against a date.
 */
#include "memorial_rule.h"

namespace {

// DigitsValue stops as soon as the running value passes this, so a long run of digits never
// overflows int.
constexpr int kLargestDay = 32767;

// The number written in digits only, at most maxDigits of them when maxDigits > 0.
std::optional<int> DigitsValue(QStringView text, qsizetype maxDigits) {
    // maxDigits 0 means there is no length limit; a year of "12345" fails on its length before any
    // digit is read.
    if (text.isEmpty() || (maxDigits > 0 && text.size() > maxDigits)) {
        return std::nullopt;
    }
    int value = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9') {
            return std::nullopt;
        }
        value = value * 10 + (c.unicode() - u'0');
        if (value > kLargestDay) {
            return std::nullopt;
        }
    }
    return value;
}

bool WellFormed(QStringView part, QStringView wildcard, qsizetype maxDigits) {
    return part == wildcard || DigitsValue(part, maxDigits).has_value();
}

} // namespace

int MemorialRuleParts::YearNumber() const {
    // A wildcard is not digits, so it gives nothing here and the accessor returns 0; "0999" gives
    // 999.
    return DigitsValue(year, 4).value_or(0);
}

int MemorialRuleParts::MonthNumber() const {
    return DigitsValue(month, 2).value_or(0);
}

int MemorialRuleParts::DayNumber() const {
    return DigitsValue(day, 0).value_or(0);
}

std::optional<MemorialRuleParts> ParseMemorialRule(QStringView rule) {
    const qsizetype firstSlash = rule.indexOf(u'/');
    // Without a first slash the second search is skipped, so the empty rule and a rule with one
    // slash give nothing. Text after the second slash stays in the day part, so "2024/5/1/2" fails
    // on its day "1/2".
    const qsizetype secondSlash = firstSlash < 0 ? -1 : rule.indexOf(u'/', firstSlash + 1);
    if (secondSlash < 0) {
        return std::nullopt;
    }
    const MemorialRuleParts parts{rule.first(firstSlash),
                                  rule.sliced(firstSlash + 1, secondSlash - firstSlash - 1),
                                  rule.sliced(secondSlash + 1)};
    if (!WellFormed(parts.year, u"XXXX", 4) || !WellFormed(parts.month, u"XX", 2) ||
        !DigitsValue(parts.day, 0)) {
        return std::nullopt;
    }
    return parts;
}

std::optional<int> MemorialDayInMonth(QStringView rule, QDate D) {
    const std::optional<MemorialRuleParts> parts = ParseMemorialRule(rule);
    if (!parts || !D.isValid()) {
        return std::nullopt;
    }
    // "XXXX/04/29" applies to April of every year, while "2026/XX/1" applies only to each month of
    // 2026.
    if ((!parts->EveryYear() && parts->YearNumber() != D.year()) ||
        (!parts->EveryMonth() && parts->MonthNumber() != D.month())) {
        return std::nullopt;
    }
    return parts->DayNumber();
}
