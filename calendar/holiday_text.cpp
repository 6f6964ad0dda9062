#include "holiday_text.h"

#include "ansi_code_page.h"

#include <QStringDecoder>
#include <optional>

namespace {

QString DecodeUnicode(QByteArrayView bytes, QStringConverter::Encoding encoding, bool* valid) {
    // Stateless, so that a sequence cut off by the end of the file counts as an error; the
    // byte order mark is dropped.
    QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless);
    QString text = decoder.decode(bytes);
    *valid = !decoder.hasError();
    return text;
}

} // namespace

QString DecodeHolidayText(QByteArrayView bytes) {
    bool valid = false;
    // A byte order mark names its encoding: UTF-8, or the UTF-16 that Notepad calls Unicode.
    if (const std::optional<QStringConverter::Encoding> marked =
            QStringConverter::encodingForData(bytes)) {
        return DecodeUnicode(bytes, *marked, &valid);
    }
    QString text = DecodeUnicode(bytes, QStringConverter::Utf8, &valid);
    if (valid) {
        return text;
    }
    return FromAnsiCodePage(bytes);
}
