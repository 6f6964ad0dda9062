#include "day_change.h"

#include <algorithm>

qint64 MillisecondsToNextDayCheck(const QDateTime& now) {
    const QDateTime midnight = now.date().addDays(1).startOfDay();
    // A few milliseconds past it, so the date read then is already the new one.
    constexpr qint64 kPastMidnightMs = 5;
    const qint64 toMidnight = now.msecsTo(midnight) + kPastMidnightMs;
    return std::clamp<qint64>(toMidnight, 1, kLongestDayCheckWaitMs);
}
