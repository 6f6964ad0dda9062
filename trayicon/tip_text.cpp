#include "tip_text.h"

namespace {

bool IsTrimmedSpace(QChar c) {
    return c == QChar(0x0020) || c == QChar(0x3000);
}

QString Trimmed(const QString& text) {
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && IsTrimmedSpace(text.at(start))) {
        ++start;
    }
    while (end > start && IsTrimmedSpace(text.at(end - 1))) {
        --end;
    }
    return text.sliced(start, end - start);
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
