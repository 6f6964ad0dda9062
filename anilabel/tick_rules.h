#pragma once
// The animation's counters and captions, as pure steps over values. The counters are 16-bit:
// where a rule would carry one past 32767 it starts again from 0, as it does at the end of its
// cycle, so an overlong text runs a shortened cycle instead of overflowing.
#include <QString>
#include <QtGlobal>

// Marquee: one more position, back to 0 after L + k - 1 (one cycle every L + k ticks).
qint16 NextMarqueeStep(qint16 step, qsizetype textLength, qsizetype gapLength);
// Typewriter: one more position, back to 0 once it reaches L.
qint16 NextTypewriterStep(qint16 step, qsizetype textLength);
// Grow and shrink: 1, 2, 0, 1, 2, 0, ...
qint16 NextSizeStep(qint16 step);

// The L characters of text + gap + text that the marquee shows at step: from position
// step + 1 running left, from position L + k + 1 - step running right.
QString MarqueeCaption(const QString& text, qsizetype gapLength, qint16 step, bool leftward);
// The first step + 1 characters of text (all of it when shorter).
QString TypewriterCaption(const QString& text, qint16 step);
