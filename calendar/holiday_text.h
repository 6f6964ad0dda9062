#pragma once
// The text of a holiday data file. The file was written on Japanese Windows in Shift_JIS (code
// page 932); Linux users write UTF-8, with or without a byte order mark.
#include <QByteArrayView>
#include <QString>

// A byte order mark decides the encoding (UTF-8, UTF-16 or UTF-32); bytes that are valid UTF-8
// are read as UTF-8; anything else as code page 932 through ICU's "windows-31j" converter.
// Undecodable bytes never stop the reading.
QString DecodeHolidayText(QByteArrayView bytes);
