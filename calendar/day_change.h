#pragma once
// When the calendar next looks whether the date has changed: at the next local midnight, and
// at least once a minute, so that a suspend or a change of time zone (which move midnight
// without the timers noticing) shows within a minute. A setting of the clock is announced
// separately and looked at at once.
#include <QDateTime>

inline constexpr qint64 kLongestDayCheckWaitMs = 60 * 1000;

// Milliseconds from now to the next look: just past the next midnight, at most a minute.
qint64 MillisecondsToNextDayCheck(const QDateTime& now);
