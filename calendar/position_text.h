#pragma once
// The text form of the stored window position: a single-precision number in its shortest
// decimal form, no exponent, no group separators, the locale's decimal separator.
#include <QString>
#include <optional>

QString PositionText(float twips);
// Read back with the same locale (the C form is accepted as well); nothing when not a number.
std::optional<float> ParsePositionText(const QString& text);
