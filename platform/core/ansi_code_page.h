#pragma once
// The system's ANSI code page, where calls of the system and files of Japanese Windows hold
// byte text: code page 932 of the Japanese desktops the calendar is made for, with the NEC and
// IBM extensions that Japanese Windows writes, through ICU's "windows-31j" converter.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// The text in code page 932; a character that has no form there becomes "?", as the system's
// own conversion does by default.
QByteArray ToAnsiCodePage(QStringView text);
// Code page 932 bytes as text; a byte that makes no character there becomes U+001A, the
// substitute character.
QString FromAnsiCodePage(QByteArrayView bytes);
