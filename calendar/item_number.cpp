/*
 * Reads the number at the start of an item. The sign, digits and fraction are copied into an ASCII
 * string, converted with from_chars and rounded half to even, so "2.5" gives 2, "3.5" gives 4 and
 * "12th" gives 12.
 */
#include "item_number.h"

#include "round_half_even.h"

#include <charconv>
#include <cmath>
#include <string>

namespace {

constexpr double kLargestItemNumber = 1e9;

bool IsDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

} // namespace

std::optional<int> ItemNumber(QStringView item) {
    // The numeric prefix in ASCII, for a locale-independent conversion.
    std::string prefix;
    qsizetype pos = 0;
    if (pos < item.size() && (item[pos] == u'+' || item[pos] == u'-')) {
        if (item[pos] == u'-') {
            prefix += '-';
        }
        ++pos;
    }
    bool anyDigit = false;
    // Stays true while every whole-part digit is 0, and also when there are none (".5"). This lets
    // an out-of-range result from a long fraction be told apart from a huge whole part.
    bool wholePartZero = true;
    for (; pos < item.size() && IsDigit(item[pos]); ++pos) {
        prefix += static_cast<char>(item[pos].unicode());
        anyDigit = true;
        wholePartZero = wholePartZero && item[pos] == u'0';
    }
    if (pos < item.size() && item[pos] == u'.') {
        prefix += '.';
        for (++pos; pos < item.size() && IsDigit(item[pos]); ++pos) {
            prefix += static_cast<char>(item[pos].unicode());
            anyDigit = true;
        }
    }
    // A bare sign, a lone point, or text that does not start with a digit reads as 0, not as
    // nothing.
    if (!anyDigit) {
        return 0;
    }
    double value = 0.0;
    const auto [end, error] = std::from_chars(prefix.data(), prefix.data() + prefix.size(), value,
                                              std::chars_format::fixed);
    if (error == std::errc::result_out_of_range) {
        // Either far too large, or a fraction too small for a double, which rounds to 0.
        return wholePartZero ? std::optional<int>(0) : std::nullopt;
    }
    if (error != std::errc() || end != prefix.data() + prefix.size()) {
        return 0;
    }
    const double rounded = RoundHalfEven(value);
    // "9999999999" rounds to 1e10 and gives nothing, which the file reader counts as a skipped
    // record; the bound also keeps the int cast in range.
    if (!(std::fabs(rounded) <= kLargestItemNumber)) {
        return std::nullopt;
    }
    return static_cast<int>(rounded);
}
