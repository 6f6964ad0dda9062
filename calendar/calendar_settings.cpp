#include "calendar_settings.h"

#include "settings_store.h"

#include <cstdio>
#include <limits>
#include <optional>

namespace {

// Every "Config" key, in the order it is read and written, with the setting it holds. The
// setting's type picks the text form; its default is the member's initialiser.
template <typename Settings, typename Visit>
void ForEachConfigKey(Settings& settings, Visit&& visit) {
    visit("FontName", settings.stFontName);
    visit("Color1", settings.iColor[1]);
    visit("Color2", settings.iColor[2]);
    visit("Color3", settings.iColor[3]);
    visit("Color4", settings.iColor[4]);
    visit("Color5", settings.iColor[5]);
    visit("JP/ENG1", settings.bJapanese[1]);
    visit("JP/ENG2", settings.bJapanese[2]);
    visit("Memorial", settings.stMemorial);
    visit("MemorialDayColor", settings.iMemorialColor);
    visit("MemorialTip", settings.stMemorialTip);
}

// Decimal digits with an optional sign; blanks around the number are forgiven because a person
// may edit the file by hand.
std::optional<ColorCode> CodeFromText(const QString& text) {
    const QString number = text.trimmed();
    qsizetype i = 0;
    bool negative = false;
    if (i < number.size() && (number[i] == u'-' || number[i] == u'+')) {
        negative = number[i] == u'-';
        ++i;
    }
    if (i == number.size()) {
        return std::nullopt;
    }
    int value = 0;
    for (; i < number.size(); ++i) {
        const char16_t c = number[i].unicode();
        if (c < u'0' || c > u'9') {
            return std::nullopt;
        }
        value = value * 10 + (c - u'0');
        if (value > std::numeric_limits<ColorCode>::max() + 1) {
            return std::nullopt;
        }
    }
    value = negative ? -value : value;
    if (value > std::numeric_limits<ColorCode>::max()) {
        return std::nullopt;
    }
    return static_cast<ColorCode>(value);
}

// "True" and "False" as written; other capitalisations too, since QSettings and people on
// Linux write "true".
std::optional<bool> BooleanFromText(const QString& text) {
    const QString word = text.trimmed();
    if (word.compare(u"True", Qt::CaseInsensitive) == 0) {
        return true;
    }
    if (word.compare(u"False", Qt::CaseInsensitive) == 0) {
        return false;
    }
    return std::nullopt;
}

QString TextOf(const QString& value) {
    return value;
}
QString TextOf(ColorCode value) {
    return QString::number(value);
}
QString TextOf(bool value) {
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

void ReportUnconverted(const char* key, const QString& stored, const char* typeName,
                       const QString& fallback) {
    std::fprintf(stderr, "pelnor: setting %s/%s holds \"%s\", not %s; using %s\n", kConfigSection,
                 key, qUtf8Printable(stored), typeName, qUtf8Printable(fallback));
}

struct ConfigReader {
    const SettingsStore& store;

    void operator()(const char* key, QString& setting) const {
        if (std::optional<QString> stored = store.Read(kConfigSection, key)) {
            setting = *stored;
        }
    }
    void operator()(const char* key, ColorCode& setting) const {
        Convert(key, setting, CodeFromText, "a 16-bit integer");
    }
    void operator()(const char* key, bool& setting) const {
        Convert(key, setting, BooleanFromText, "True or False");
    }

    template <typename T, typename Parse>
    void Convert(const char* key, T& setting, Parse parse, const char* typeName) const {
        const std::optional<QString> stored = store.Read(kConfigSection, key);
        if (!stored) {
            return;
        }
        if (const std::optional<T> value = parse(*stored)) {
            setting = *value;
        } else {
            ReportUnconverted(key, *stored, typeName, TextOf(setting));
        }
    }
};

} // namespace

void LoadConfigSettings(const SettingsStore& store, CalendarSettings& settings) {
    // Starting from the defaults gives every key that is missing or unreadable its own default.
    CalendarSettings loaded;
    ForEachConfigKey(loaded, ConfigReader{store});
    settings = std::move(loaded);
}

bool SaveSettings(SettingsStore& store, const CalendarSettings& settings) {
    bool allWritten = true;
    ForEachConfigKey(settings, [&](const char* key, const auto& setting) {
        allWritten = store.WriteSetting(kConfigSection, key, TextOf(setting)) && allWritten;
    });
    return allWritten;
}
