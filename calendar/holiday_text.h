#pragma once
// The text of a holiday data file. The file was written on Japanese Windows in Shift_JIS (code
// page 932); Linux users write UTF-8, with or without a byte order mark.
#include <QByteArrayView>
#include <QString>

// A byte order mark or bytes that are valid UTF-8 are read as UTF-8; anything else as code page
// 932 through ICU's "windows-31j" converter, with undecodable bytes replaced.
QString DecodeHolidayText(QByteArrayView bytes);
