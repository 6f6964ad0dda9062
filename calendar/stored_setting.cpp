/*
 * Converts each key of the settings table between its typed value and the text the settings store
 * holds. Every reader asks the store for the key's section and name and returns the key's default
 * when nothing is stored. The typed readers parse through a per-type parser; on a failure they log
 * one warning naming the key, the stored text and the default, then fall back to that default.
 * Writers produce the same text forms the parsers accept and return the store's result.
 */
#include "stored_setting.h"

#include "calendar_log.h"
#include "position_text.h"
#include "settings_store.h"

#include <limits>
#include <optional>

namespace {

// Decimal digits with an optional sign; blanks around the number are forgiven because a person
// may edit the file by hand.
std::optional<ColorCode> CodeFromText(const QString& text) {
    bool ok = false;
    // toShort also fails on digits outside the short range, so such a number reads as the default
    // like any other non-number.
    const ColorCode code = text.toShort(&ok);
    return ok ? std::optional<ColorCode>(code) : std::nullopt;
}

// "True" and "False" as written; other capitalisations too, since QSettings and people on
// Linux write "true".
std::optional<bool> BooleanFromText(const QString& text) {
    // Trimmed first so blanks around the word in a hand-edited file still match.
    const QString word = text.trimmed();
    if (word.compare(u"True", Qt::CaseInsensitive) == 0) {
        return true;
    }
    if (word.compare(u"False", Qt::CaseInsensitive) == 0) {
        return false;
    }
    return std::nullopt;
}

// "Table" and "Law" as written; other capitalisations too, as for the Booleans.
std::optional<HolidayRules> RulesFromText(const QString& text) {
    const QString word = text.trimmed();
    if (word.compare(u"Table", Qt::CaseInsensitive) == 0) {
        return HolidayRules::Table;
    }
    if (word.compare(u"Law", Qt::CaseInsensitive) == 0) {
        return HolidayRules::Law;
    }
    return std::nullopt;
}

QString CodeText(ColorCode value) {
    return QString::number(value);
}

QString BooleanText(bool value) {
    // Writes one capitalisation; BooleanFromText reads any, so a value written here always reads
    // back.
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

QString RulesText(HolidayRules value) {
    return value == HolidayRules::Law ? QStringLiteral("Law") : QStringLiteral("Table");
}

// Shared by the colour, Boolean and rules readers. A missing key and an unparsable text both give
// the default, but only the second logs. Example: Color1 holding "abc" logs "not a 16-bit integer;
// using 11" and returns 11.
template <typename T, typename Parse, typename Text>
T ReadConverted(const SettingsStore& store, const SettingKey<T>& key, Parse parse, Text text,
                const char* typeName) {
    const std::optional<QString> stored = store.Read(key.section, key.name);
    if (!stored) {
        return key.defaultValue;
    }
    if (const std::optional<T> value = parse(*stored)) {
        return *value;
    }
    qCWarning(lcCalendar, "setting %s/%s holds \"%s\", not %s; using %s", key.section, key.name,
              qUtf8Printable(*stored), typeName, qUtf8Printable(text(key.defaultValue)));
    return key.defaultValue;
}

} // namespace

QString ReadStored(const SettingsStore& store, const SettingKey<QStringView>& key) {
    // Text keys need no parsing: any stored text is returned unchanged, and only a missing key
    // gives the default.
    return store.Read(key.section, key.name).value_or(key.defaultValue.toString());
}

ColorCode ReadStored(const SettingsStore& store, const SettingKey<ColorCode>& key) {
    return ReadConverted(store, key, CodeFromText, CodeText, "a 16-bit integer");
}

bool ReadStored(const SettingsStore& store, const SettingKey<bool>& key) {
    return ReadConverted(store, key, BooleanFromText, BooleanText, "True or False");
}

HolidayRules ReadStored(const SettingsStore& store, const SettingKey<HolidayRules>& key) {
    return ReadConverted(store, key, RulesFromText, RulesText, "Table or Law");
}

// Kept apart from ReadConverted because the default here is "no value", which means centring, and
// the warning says so instead of naming a type.
TwipsSetting ReadStored(const SettingsStore& store, const SettingKey<TwipsSetting>& key) {
    const std::optional<QString> stored = store.Read(key.section, key.name);
    if (!stored) {
        return key.defaultValue;
    }
    const std::optional<float> value = ParsePositionText(*stored);
    if (!value) {
        qCWarning(lcCalendar, "the stored %s \"%s\" is not a number; centring", key.name,
                  qUtf8Printable(*stored));
        return key.defaultValue;
    }
    // A stored number, 0 included, is a position; only a missing or unreadable text gives
    // centring.
    return value;
}

bool WriteStored(SettingsStore& store, const SettingKey<QStringView>& key, const QString& value) {
    return store.WriteSetting(key.section, key.name, value);
}

bool WriteStored(SettingsStore& store, const SettingKey<ColorCode>& key, ColorCode value) {
    return store.WriteSetting(key.section, key.name, CodeText(value));
}

bool WriteStored(SettingsStore& store, const SettingKey<bool>& key, bool value) {
    return store.WriteSetting(key.section, key.name, BooleanText(value));
}

bool WriteStored(SettingsStore& store, const SettingKey<HolidayRules>& key, HolidayRules value) {
    return store.WriteSetting(key.section, key.name, RulesText(value));
}

// Takes a plain float, so this writer cannot store the centred default.
bool WriteStored(SettingsStore& store, const SettingKey<TwipsSetting>& key, float value) {
    return store.WriteSetting(key.section, key.name, PositionText(value));
}
