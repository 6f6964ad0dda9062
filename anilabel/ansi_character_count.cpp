/*
 * Builds the text's UTF-16LE bytes, low byte then high byte for each code unit, and counts the
 * characters the code page decoder makes of them.
 */
#include "ansi_character_count.h"

#include "ansi_code_page.h"

#include <QByteArray>

qsizetype Cp932CharacterCount(QStringView text) {
    QByteArray bytes;
    bytes.reserve(2 * text.size());
    for (const QChar c : text) {
        bytes.append(static_cast<char>(c.unicode() & 0xFF));
        bytes.append(static_cast<char>(c.unicode() >> 8));
    }
    return FromAnsiCodePage(bytes).size();
}
