#pragma once
// The tooltip field between the library's 64 characters and the record's 64 bytes in the ANSI
// code page.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// The field's 64 bytes: the text before the first NUL in whole characters of at most 63 bytes
// (a double-byte character that would cross byte 63 is left out with all after it), one NUL,
// then what follows that NUL in the field, cut or filled with spaces to 64 bytes, again in whole
// characters. So the bytes always hold a NUL, and never half a character.
QByteArray AnsiTipField(QStringView field);

// The field read back from its bytes: 64 characters, filled with spaces where double-byte
// characters made fewer.
QString TipFieldFromAnsi(QByteArrayView bytes);
