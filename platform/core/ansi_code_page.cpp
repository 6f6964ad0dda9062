#include "ansi_code_page.h"

#include "core_log.h"

#include <unicode/ucnv.h>

#include <algorithm>

namespace {

// An open converter, closed again when it goes.
class Converter {
public:
    Converter() {
        UErrorCode status = U_ZERO_ERROR;
        converter_ = ucnv_open("windows-31j", &status);
        if (U_FAILURE(status)) {
            qCWarning(lcCore, "no windows-31j converter (%s)", u_errorName(status));
            converter_ = nullptr;
        }
    }
    ~Converter() {
        if (converter_ != nullptr) {
            ucnv_close(converter_);
        }
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    UConverter* get() const { return converter_; }

private:
    UConverter* converter_ = nullptr;
};

const UChar* Utf16(QStringView text) {
    return reinterpret_cast<const UChar*>(text.utf16());
}

// Code page 932 keeps ASCII as it is but for three controls that ICU's table swaps (0x1A, 0x1C
// and 0x7F). Text made only of the others needs no converter: the tray's tip converts without
// bringing ICU's conversion code and tables into memory.
constexpr bool KeptAsIs(char16_t unit) {
    return unit < 0x7F && unit != 0x1A && unit != 0x1C;
}

bool AllKeptAsIs(QStringView text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return KeptAsIs(c.unicode()); });
}

bool AllKeptAsIs(QByteArrayView bytes) {
    return std::all_of(bytes.begin(), bytes.end(),
                       [](char byte) { return KeptAsIs(static_cast<unsigned char>(byte)); });
}

} // namespace

QByteArray ToAnsiCodePage(QStringView text) {
    if (AllKeptAsIs(text)) {
        return text.toLatin1();
    }
    Converter converter;
    if (converter.get() == nullptr || text.isEmpty()) {
        return {};
    }
    UErrorCode status = U_ZERO_ERROR;
    ucnv_setSubstChars(converter.get(), "?", 1, &status);
    // At most two bytes for each UTF-16 unit; ICU's lengths are 32-bit.
    const auto length = static_cast<int32_t>(qMin<qsizetype>(text.size(), 0x3FFFFFFF));
    QByteArray bytes(2 * qsizetype{length}, Qt::Uninitialized);
    const int32_t written =
        ucnv_fromUChars(converter.get(), bytes.data(), static_cast<int32_t>(bytes.size()),
                        Utf16(text), length, &status);
    if (U_FAILURE(status)) {
        qCWarning(lcCore, "text not converted to code page 932 (%s)", u_errorName(status));
        return {};
    }
    bytes.truncate(written);
    return bytes;
}

QString FromAnsiCodePage(QByteArrayView bytes) {
    if (AllKeptAsIs(bytes)) {
        return QString::fromLatin1(bytes);
    }
    Converter converter;
    if (converter.get() == nullptr || bytes.isEmpty()) {
        return {};
    }
    UErrorCode status = U_ZERO_ERROR;
    const auto length = static_cast<int32_t>(qMin<qsizetype>(bytes.size(), 0x3FFFFFFF));
    // Never more UTF-16 units than bytes in this code page.
    QString text(length, Qt::Uninitialized);
    const int32_t written =
        ucnv_toUChars(converter.get(), reinterpret_cast<UChar*>(text.data()),
                      static_cast<int32_t>(text.size()), bytes.data(), length, &status);
    if (U_FAILURE(status)) {
        qCWarning(lcCore, "text not converted from code page 932 (%s)", u_errorName(status));
        return {};
    }
    text.truncate(written);
    return text;
}
