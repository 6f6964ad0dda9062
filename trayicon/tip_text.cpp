#include "tip_text.h"

#include "trimmed_text.h"

namespace {

// The spaces a tooltip is trimmed of: the ASCII one and the ideographic one.
constexpr QStringView kTrimmedSpaces = u"\u0020\u3000";

bool IsTrimmedSpace(QChar c) {
    return kTrimmedSpaces.contains(c);
}

QString Trimmed(const QString& text) {
    return TrimmedOf(text, kTrimmedSpaces).toString();
}

// The first length units of text, one fewer where the last would be the first half of a pair.
QString Leading(const QString& text, qsizetype length) {
    if (text.size() <= length) {
        return text;
    }
    if (length > 0 && text.at(length - 1).isHighSurrogate()) {
        --length;
    }
    return text.first(length);
}

} // namespace

QString FittedTips(const QString& strTips) {
    const QString trimmed = Trimmed(strTips);
    return trimmed.size() > kTipTextLength ? Leading(trimmed, kTipTextLength) : strTips;
}

QString TipField(const QString& strTips) {
    QString text = strTips;
    while (text.size() > kTipTextLength && IsTrimmedSpace(text.back())) {
        text.chop(1);
    }
    while (text.size() > kTipTextLength && IsTrimmedSpace(text.front())) {
        text.remove(0, 1);
    }
    text = Leading(text, kTipTextLength);
    text += QChar(0);
    return text.leftJustified(kTipFieldLength, QChar(0x0020));
}
