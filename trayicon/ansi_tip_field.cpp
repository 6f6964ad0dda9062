/*
 * Converts the tooltip field between its 64 UTF-16 units and 64 ANSI bytes, cutting only between
 * whole characters and keeping room for the NUL.
 */
#include "ansi_tip_field.h"

#include "ansi_code_page.h"
#include "tip_text.h"

namespace {

constexpr qsizetype kFieldBytes = 64;
constexpr qsizetype kTextBytes = 63;

// Appends the characters of text to bytes for as long as each one fits whole within limit.
void AppendWhole(QByteArray& bytes, QStringView text, qsizetype limit) {
    // A surrogate pair is converted as one character, so its bytes are never split.
    for (qsizetype at = 0; at < text.size();) {
        const qsizetype units = text.at(at).isHighSurrogate() && at + 1 < text.size() &&
                                        text.at(at + 1).isLowSurrogate()
                                    ? 2
                                    : 1;
        const QByteArray character = ToAnsiCodePage(text.sliced(at, units));
        if (bytes.size() + character.size() > limit) {
            return;
        }
        bytes += character;
        at += units;
    }
}

} // namespace

QByteArray AnsiTipField(QStringView field) {
    const qsizetype nul = field.indexOf(QChar(0));
    QByteArray bytes;
    // The limit of 63 leaves a byte for the NUL: 32 double-byte characters stop after 31 of them,
    // at 62 bytes.
    AppendWhole(bytes, nul < 0 ? field : field.first(nul), kTextBytes);
    bytes += '\0';
    if (nul >= 0) {
        // The limit counts the bytes already held, so the text after the NUL fills the field to 64
        // bytes at most.
        AppendWhole(bytes, field.sliced(nul + 1), kFieldBytes);
    }
    return bytes.leftJustified(kFieldBytes, ' ');
}

QString TipFieldFromAnsi(QByteArrayView bytes) {
    return FromAnsiCodePage(bytes).leftJustified(kTipFieldLength, QChar(0x0020), true);
}
