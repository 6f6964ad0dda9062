#pragma once
// The calendar's in-memory settings, each with its default, and their "Config" section in the
// per-user settings store.
#include "color_code.h"

#include <QString>
#include <array>

class SettingsStore;

struct CalendarSettings {
    QString stFontName = "Comic Sans MS";
    // Indices 1..5: title, Monday to Friday, Saturday, Sunday and holidays, today.
    std::array<ColorCode, 6> iColor{0, 11, 14, 9, 12, 10};
    // Indices 1..2: title, weekday headers.
    std::array<bool, 3> bJapanese{false, false, false};
    QString stMemorial;
    ColorCode iMemorialColor = 13;
    QString stMemorialTip;

    friend bool operator==(const CalendarSettings&, const CalendarSettings&) = default;
};

// The store's application name, shared with the window position.
inline constexpr char kSettingsApplication[] = "PelnorVantu";
inline constexpr char kConfigSection[] = "Config";

// Reads every "Config" key. A missing key gives its default silently; a stored text that does
// not convert to the key's type gives its default and one line on stderr.
void LoadConfigSettings(const SettingsStore& store, CalendarSettings& settings);

// Writes all eleven "Config" keys; false when any write failed (the others are still written).
bool SaveSettings(SettingsStore& store, const CalendarSettings& settings);
