/*
 * Converts a window coordinate between a float and locale-formatted text, in both directions.
 */
#include "position_text.h"

#include <QLocale>
#include <charconv>
#include <cmath>

QString PositionText(float twips) {
    char buffer[64];
    // Fixed format without a precision gives the shortest digits that read back to the same float.
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, twips, std::chars_format::fixed);
    QString text = QString::fromLatin1(buffer, static_cast<qsizetype>(result.ptr - buffer));
    return text.replace(u'.', QLocale().decimalPoint());
}

std::optional<float> ParsePositionText(const QString& text) {
    bool ok = false;
    float value = QLocale().toFloat(text.trimmed(), &ok);
    if (!ok) {
        // Falls back to the C locale so a '.' separator still reads under a comma locale.
        value = QLocale::c().toFloat(text.trimmed(), &ok);
    }
    if (!ok || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}
