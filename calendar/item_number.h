#pragma once
// The number a month or day item of the holiday file stands for.
#include <QStringView>
#include <optional>

// The decimal number at the start of the item (an optional sign, digits, an optional fraction),
// rounded to the nearest whole number with a half going to the even neighbour; 0 when the item
// does not start with a number. Nothing when the number is beyond +-1,000,000,000, which no
// table holds.
std::optional<int> ItemNumber(QStringView item);
