#pragma once
// How many characters a text's UTF-16LE bytes make when read as a byte string in the ANSI code
// page of the Japanese desktops the calendar is made for (code page 932). The marquee uses it
// as the width of its gap.
#include <QStringView>

// Decodes through ICU's "windows-31j" converter: a lead byte (0x81-0x9F, 0xE0-0xFC) with a
// valid trail byte makes one character, every other byte one; a lead byte without a valid
// trail counts as one character and the byte after it is read afresh, as ICU does.
qsizetype Cp932CharacterCount(QStringView text);
