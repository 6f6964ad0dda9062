#include "ansi_character_count.h"

#include "plimsa_log.h"

#include <array>
#include <unicode/ucnv.h>

namespace {

// Texts are fed through in slices so that no length passed to ICU can overflow its 32-bit
// counts, however long the text.
constexpr qsizetype kSliceCharacters = 4096;

} // namespace

qsizetype Cp932CharacterCount(QStringView text) {
    UErrorCode status = U_ZERO_ERROR;
    UConverter* converter = ucnv_open("windows-31j", &status);
    if (U_FAILURE(status)) {
        // Without ICU's table every character is taken as two single-byte ones, which is exact
        // for ASCII text.
        qCWarning(lcPlimsa, "no windows-31j converter (%s)", u_errorName(status));
        return 2 * text.size();
    }
    qsizetype produced = 0;
    std::array<char, 2 * kSliceCharacters> bytes{};
    std::array<UChar, 2 * kSliceCharacters> decoded{};
    for (qsizetype at = 0; at < text.size() || at == 0; at += kSliceCharacters) {
        const QStringView slice = text.mid(at, kSliceCharacters);
        size_t length = 0;
        for (const QChar c : slice) {
            bytes[length++] = static_cast<char>(c.unicode() & 0xFF);
            bytes[length++] = static_cast<char>(c.unicode() >> 8);
        }
        const bool last = at + kSliceCharacters >= text.size();
        const char* source = bytes.data();
        const char* const sourceEnd = bytes.data() + length;
        do {
            UChar* target = decoded.data();
            status = U_ZERO_ERROR;
            ucnv_toUnicode(converter, &target, decoded.data() + decoded.size(), &source, sourceEnd,
                           nullptr, last, &status);
            produced += target - decoded.data();
        } while (status == U_BUFFER_OVERFLOW_ERROR);
        if (last) {
            break;
        }
    }
    ucnv_close(converter);
    return produced;
}
