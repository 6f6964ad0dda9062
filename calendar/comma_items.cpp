/*
 * Splits text into lines and hands each non-blank line to SplitLine, which appends its items to
 * one vector shared across all lines. The items are views into text, so they are valid only while
 * that text lives.
 */
#include "comma_items.h"

#include "trimmed_text.h"

namespace {

constexpr QStringView kBlanks = u" \t";

bool IsBlank(QChar c) {
    return kBlanks.contains(c);
}

bool IsBlankLine(QStringView line) {
    for (const QChar c : line) {
        if (!IsBlank(c)) {
            return false;
        }
    }
    return true;
}

QStringView TrimBlanks(QStringView item) {
    return TrimmedOf(item, kBlanks);
}

void SplitLine(QStringView line, std::vector<QStringView>& items) {
    qsizetype pos = 0;
    const qsizetype size = line.size();
    while (true) {
        while (pos < size && IsBlank(line[pos])) {
            ++pos;
        }
        qsizetype comma = -1;
        // Leading blanks are skipped first, so ' "a,b"' still counts as a quoted item.
        if (pos < size && line[pos] == u'"') {
            const qsizetype closing = line.indexOf(u'"', pos + 1);
            if (closing < 0) {
                items.push_back(line.sliced(pos + 1));
                return;
            }
            items.push_back(line.sliced(pos + 1, closing - pos - 1));
            // Searching for the comma only from the closing quote onward drops the text in
            // between: '"a" x,c' gives a, then c.
            comma = line.indexOf(u',', closing + 1);
        } else {
            comma = line.indexOf(u',', pos);
            const qsizetype end = comma < 0 ? size : comma;
            // An empty or blank-only item becomes an empty view: 'a, ,b' gives a, an empty item,
            // then b.
            items.push_back(TrimBlanks(line.sliced(pos, end - pos)));
        }
        if (comma < 0) {
            return;
        }
        pos = comma + 1;
    }
}

} // namespace

std::vector<QStringView> SplitItems(QStringView text) {
    std::vector<QStringView> items;
    qsizetype lineStart = 0;
    const qsizetype size = text.size();
    while (lineStart < size) {
        qsizetype lineEnd = lineStart;
        while (lineEnd < size && text[lineEnd] != u'\n' && text[lineEnd] != u'\r') {
            ++lineEnd;
        }
        const QStringView line = text.sliced(lineStart, lineEnd - lineStart);
        if (!IsBlankLine(line)) {
            SplitLine(line, items);
        }
        lineStart = lineEnd;
        // CR LF is consumed as a single line end, so it adds no empty line between the two.
        if (lineStart < size && text[lineStart] == u'\r') {
            ++lineStart;
        }
        if (lineStart < size && text[lineStart] == u'\n') {
            ++lineStart;
        }
    }
    return items;
}
