#include "holiday_text.h"

#include <QStringDecoder>
#include <cstdio>

namespace {

constexpr QByteArrayView kUtf8ByteOrderMark("\xEF\xBB\xBF");

QString DecodeUtf8(QByteArrayView bytes, bool* valid) {
    // Stateless, so that a sequence cut off by the end of the file counts as an error.
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = decoder.decode(bytes);
    *valid = !decoder.hasError();
    return text;
}

QString DecodeCodePage932(QByteArrayView bytes) {
    // Qt hands names it does not know itself to ICU, whose "windows-31j" is Microsoft's code
    // page 932 with the NEC and IBM extensions that Japanese Windows writes.
    QStringDecoder decoder("windows-31j", QStringConverter::Flag::Stateless);
    if (!decoder.isValid()) {
        std::fprintf(stderr, "pelnor: no Shift_JIS converter available; holiday file read as "
                             "Latin-1\n");
        return QString::fromLatin1(bytes);
    }
    return decoder.decode(bytes);
}

} // namespace

QString DecodeHolidayText(QByteArrayView bytes) {
    bool valid = false;
    if (bytes.startsWith(kUtf8ByteOrderMark)) {
        return DecodeUtf8(bytes.sliced(kUtf8ByteOrderMark.size()), &valid);
    }
    QString text = DecodeUtf8(bytes, &valid);
    if (valid) {
        return text;
    }
    return DecodeCodePage932(bytes);
}
