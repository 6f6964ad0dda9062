#include "holiday_text.h"

#include "calendar_log.h"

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

QString DecodeCodePage932(QByteArrayView bytes) {
    // Qt hands names it does not know itself to ICU, whose "windows-31j" is Microsoft's code
    // page 932 with the NEC and IBM extensions that Japanese Windows writes.
    QStringDecoder decoder("windows-31j", QStringConverter::Flag::Stateless);
    if (!decoder.isValid()) {
        qCWarning(lcCalendar, "no Shift_JIS converter available; holiday file read as Latin-1");
        return QString::fromLatin1(bytes);
    }
    return decoder.decode(bytes);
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
    return DecodeCodePage932(bytes);
}
