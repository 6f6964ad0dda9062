#pragma once
// A text without the given blank characters at either end. Each format has its own blanks
// (tabs in a settings file, the ideographic space in a tooltip), so they are named by the caller.
#include <QStringView>

inline QStringView TrimmedOf(QStringView text, QStringView blanks) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && blanks.contains(text[begin])) {
        ++begin;
    }
    while (end > begin && blanks.contains(text[end - 1])) {
        --end;
    }
    return text.sliced(begin, end - begin);
}
