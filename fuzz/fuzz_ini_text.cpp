// Any bytes as a settings file, and any keys and values as settings: a save writes text that
// counts as a settings file and reads back as the same keys and values, so a hand-edited file
// never changes under a save.
#include "ini_text.h"

#include <QString>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void Show(const char* what, const IniSettings& settings) {
    std::fprintf(stderr, "%s:\n", what);
    for (auto it = settings.cbegin(); it != settings.cend(); ++it) {
        std::fprintf(stderr, "  %s = %s\n", qPrintable(it.key().toUtf8().toPercentEncoding()),
                     qPrintable(it.value().toString().toUtf8().toPercentEncoding()));
    }
}

// Writes the settings and reads them again; stops on any difference.
void RequireSaveKeeps(const IniSettings& settings) {
    const QByteArray text = IniText(settings);
    const IniSettings reread = ParseIniText(text);
    if (reread == settings && IsIniText(text)) {
        return;
    }
    Show("written", settings);
    Show("read back", reread);
    std::fprintf(stderr, "file:\n%s\n", text.constData());
    std::abort();
}

// Any UTF-16 units, lone surrogates and control characters included, split at U+0000 into
// keys and values, as a program might hand them over.
IniSettings SettingsOf(const uint8_t* data, size_t size) {
    QString units(qsizetype(size / 2), Qt::Uninitialized);
    for (size_t i = 0; i + 1 < size; i += 2) {
        units[qsizetype(i / 2)] = QChar(char16_t(data[i] << 8 | data[i + 1]));
    }
    const QStringList parts = units.split(QChar(0));
    IniSettings settings;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        if (!parts[i].isEmpty()) {
            settings.insert(parts[i], parts[i + 1]);
        }
    }
    return settings;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    RequireSaveKeeps(ParseIniText(bytes));
    RequireSaveKeeps(SettingsOf(data, size));
    return 0;
}
