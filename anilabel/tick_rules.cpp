/*
 * Implements the counter and caption steps the header declares. Each Next function widens to
 * qsizetype before adding one, so the limit test itself cannot overflow. The caption functions
 * build text only from their arguments.
 */
#include "tick_rules.h"

#include <limits>

namespace {

constexpr qsizetype kCounterMax = std::numeric_limits<qint16>::max();

} // namespace

qint16 NextMarqueeStep(qint16 step, qsizetype textLength, qsizetype gapLength) {
    const qsizetype next = qsizetype{step} + 1;
    // Example: text of 5 and gap of 3 give next 8 > 7, which resets, so the steps run 0..7, one
    // cycle of eight ticks.
    if (next > textLength + gapLength - 1 || next > kCounterMax) {
        return 0;
    }
    return static_cast<qint16>(next);
}

qint16 NextTypewriterStep(qint16 step, qsizetype textLength) {
    const qsizetype next = qsizetype{step} + 1;
    if (next >= textLength || next > kCounterMax) {
        return 0;
    }
    return static_cast<qint16>(next);
}

qint16 NextSizeStep(qint16 step) {
    return step + 1 > 2 ? 0 : static_cast<qint16>(step + 1);
}

QString MarqueeCaption(const QString& text, qsizetype gapLength, qint16 step, bool leftward) {
    const qsizetype length = text.size();
    const qsizetype stripLength = 2 * length + gapLength;
    // Rightward, with L 5, k 3 and step 2, first is 6: positions 6 and 7 are gap spaces and 8..10
    // give text[0..2]; the loop also stops at stripLength.
    const qsizetype first = leftward ? qsizetype{step} : length + gapLength - step;
    QString caption;
    caption.reserve(length);
    for (qsizetype at = qMax<qsizetype>(first, 0); at < first + length && at < stripLength; ++at) {
        if (at < length) {
            caption += text[at];
        } else if (at < length + gapLength) {
            caption += QLatin1Char(' ');
        } else {
            caption += text[at - length - gapLength];
        }
    }
    return caption;
}

QString TypewriterCaption(const QString& text, qint16 step) {
    return text.left(qsizetype{step} + 1);
}
