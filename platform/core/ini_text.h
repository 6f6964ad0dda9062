#pragma once
// The text form of the settings file: "[Section]" lines and "Key=Value" lines, where a value
// comes back exactly as a person typed it. Commas, semicolons and "#" are ordinary characters
// inside a value (an INI reader that splits lists or strips comments there would change a
// hand-edited font name or tip on the next save).
//
// Reading a value: blanks around it are not part of it; a value wrapped in double quotes is
// unescaped (\\, \", \t, \n, \r, \xhhhh), the form written for values that need it; a
// leading "@@" stands for "@", as Qt's own INI writer stores it. Everything else is taken as
// it stands. Lines starting with ";" or "#" are comments. A key's "\" stands for "/"; a key
// wrapped in double quotes is unescaped like a value and is the whole key, the form written for
// keys that would not read back as they are.
//
// Whatever a file holds, writing what was read and reading that again gives the same keys and
// values, so a save never changes what a person wrote.
#include <QByteArray>
#include <QByteArrayView>
#include <QMap>
#include <QString>
#include <QVariant>

// Settings as "Section/Key" -> text, the form QSettings hands to a custom format.
using IniSettings = QMap<QString, QVariant>;

IniSettings ParseIniText(const QByteArray& bytes);
// Keys and values that would not read back as they are get quoted and escaped.
QByteArray IniText(const IniSettings& settings);

// Whether bytes can be a settings file at all: UTF-8 without control characters other than tab
// and line ends. Random bytes or a binary file fail at once.
bool IsIniText(QByteArrayView bytes);
