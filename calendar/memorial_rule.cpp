#include "memorial_rule.h"

namespace {

constexpr int kLargestDay = 32767;

// The number written in digits only, at most maxDigits of them when maxDigits > 0.
std::optional<int> DigitsValue(QStringView text, qsizetype maxDigits) {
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

// True when the part is the wildcard or names the number; nothing when it is malformed.
std::optional<bool> PartMatches(QStringView part, QStringView wildcard, qsizetype maxDigits,
                                int number) {
    if (part == wildcard) {
        return true;
    }
    const std::optional<int> value = DigitsValue(part, maxDigits);
    if (!value) {
        return std::nullopt;
    }
    return *value == number;
}

} // namespace

std::optional<int> MemorialDayInMonth(QStringView rule, QDate D) {
    if (rule.isEmpty() || !D.isValid()) {
        return std::nullopt;
    }
    const qsizetype firstSlash = rule.indexOf(u'/');
    const qsizetype secondSlash = firstSlash < 0 ? -1 : rule.indexOf(u'/', firstSlash + 1);
    if (secondSlash < 0) {
        return std::nullopt;
    }
    const QStringView yearPart = rule.first(firstSlash);
    const QStringView monthPart = rule.sliced(firstSlash + 1, secondSlash - firstSlash - 1);
    const QStringView dayPart = rule.sliced(secondSlash + 1);

    const std::optional<int> day = DigitsValue(dayPart, 0);
    const std::optional<bool> yearMatches = PartMatches(yearPart, u"XXXX", 4, D.year());
    const std::optional<bool> monthMatches = PartMatches(monthPart, u"XX", 2, D.month());
    if (!day || !yearMatches || !monthMatches || !*yearMatches || !*monthMatches) {
        return std::nullopt;
    }
    return day;
}
