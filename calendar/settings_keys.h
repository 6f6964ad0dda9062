#pragma once
// Every key the calendar stores, with its section, its type and its default: the one table the
// settings, the window and the dialogs read and write through (see stored_setting.h).
#include "color_code.h"

#include <QStringView>
#include <optional>

// The settings store's application name: the file is PelnorVantu/PelnorVantu.ini.
inline constexpr char kSettingsApplication[] = "PelnorVantu";
inline constexpr char kConfigSection[] = "Config";
inline constexpr char kWindowPosSection[] = "WindowPos";

template <typename T> struct SettingKey {
    const char* section;
    const char* name;
    T defaultValue;
};

// A window coordinate in twips; nothing stored means centred on the screen.
using TwipsSetting = std::optional<float>;

inline constexpr SettingKey<TwipsSetting> kLeftKey{kWindowPosSection, "Left", std::nullopt};
inline constexpr SettingKey<TwipsSetting> kTopKey{kWindowPosSection, "Top", std::nullopt};

inline constexpr SettingKey<QStringView> kFontNameKey{kConfigSection, "FontName", u"Comic Sans MS"};
// Colours of the title, Monday to Friday, Saturday, Sunday and holidays, today.
inline constexpr SettingKey<ColorCode> kColor1Key{kConfigSection, "Color1", 11};
inline constexpr SettingKey<ColorCode> kColor2Key{kConfigSection, "Color2", 14};
inline constexpr SettingKey<ColorCode> kColor3Key{kConfigSection, "Color3", 9};
inline constexpr SettingKey<ColorCode> kColor4Key{kConfigSection, "Color4", 12};
inline constexpr SettingKey<ColorCode> kColor5Key{kConfigSection, "Color5", 10};
// Japanese (True) or English (False) title and weekday headers.
inline constexpr SettingKey<bool> kJapaneseTitleKey{kConfigSection, "JP/ENG1", false};
inline constexpr SettingKey<bool> kJapaneseHeadersKey{kConfigSection, "JP/ENG2", false};
inline constexpr SettingKey<QStringView> kMemorialKey{kConfigSection, "Memorial", u""};
inline constexpr SettingKey<ColorCode> kMemorialDayColorKey{kConfigSection, "MemorialDayColor", 13};
inline constexpr SettingKey<QStringView> kMemorialTipKey{kConfigSection, "MemorialTip", u""};

// Where holidays come from: the national holiday law year by year with the holiday file's days
// added ("Law", so a new user sees this year's holidays), or the holiday file or the built-in
// list as a fixed table of days ("Table", for whoever chose it).
enum class HolidayRules { Table, Law };
inline constexpr SettingKey<HolidayRules> kHolidayRulesKey{kConfigSection, "HolidayRules",
                                                           HolidayRules::Law};
