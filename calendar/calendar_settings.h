#pragma once
// The calendar's in-memory settings, each starting at its stored key's default, and their
// "Config" section in the per-user settings store.
#include "color_code.h"
#include "settings_keys.h"

#include <QString>
#include <array>

class SettingsStore;

struct CalendarSettings {
    QString stFontName = kFontNameKey.defaultValue.toString();
    // Indices 1..5: title, Monday to Friday, Saturday, Sunday and holidays, today.
    std::array<ColorCode, 6> iColor{0,
                                    kColor1Key.defaultValue,
                                    kColor2Key.defaultValue,
                                    kColor3Key.defaultValue,
                                    kColor4Key.defaultValue,
                                    kColor5Key.defaultValue};
    // Indices 1..2: title, weekday headers.
    std::array<bool, 3> bJapanese{false, kJapaneseTitleKey.defaultValue,
                                  kJapaneseHeadersKey.defaultValue};
    QString stMemorial = kMemorialKey.defaultValue.toString();
    ColorCode iMemorialColor = kMemorialDayColorKey.defaultValue;
    QString stMemorialTip = kMemorialTipKey.defaultValue.toString();
    HolidayRules holidayRules = kHolidayRulesKey.defaultValue;

    friend bool operator==(const CalendarSettings&, const CalendarSettings&) = default;
};

// Reads every "Config" key. A missing key gives its default silently; a stored text that does
// not convert to the key's type gives its default and one logged line.
void LoadConfigSettings(const SettingsStore& store, CalendarSettings& settings);

// Writes all twelve "Config" keys; false when any write failed (the others are still written).
bool SaveSettings(SettingsStore& store, const CalendarSettings& settings);
