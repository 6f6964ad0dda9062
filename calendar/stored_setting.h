#pragma once
// One key of the settings table read or written in its text form: texts as they are, colour
// codes as decimal numbers, booleans as "True" and "False", holiday rules as "Table" and "Law",
// window coordinates as numbers in the locale's form.
#include "settings_keys.h"

#include <QString>

class SettingsStore;

// The stored value, or the key's default when nothing is stored. A stored text that does not
// convert to the key's type gives the default as well, and one logged line.
QString ReadStored(const SettingsStore& store, const SettingKey<QStringView>& key);
ColorCode ReadStored(const SettingsStore& store, const SettingKey<ColorCode>& key);
bool ReadStored(const SettingsStore& store, const SettingKey<bool>& key);
HolidayRules ReadStored(const SettingsStore& store, const SettingKey<HolidayRules>& key);
TwipsSetting ReadStored(const SettingsStore& store, const SettingKey<TwipsSetting>& key);

// Writes the value's text form; false (and a logged line) when the store cannot be written.
bool WriteStored(SettingsStore& store, const SettingKey<QStringView>& key, const QString& value);
bool WriteStored(SettingsStore& store, const SettingKey<ColorCode>& key, ColorCode value);
bool WriteStored(SettingsStore& store, const SettingKey<bool>& key, bool value);
bool WriteStored(SettingsStore& store, const SettingKey<HolidayRules>& key, HolidayRules value);
bool WriteStored(SettingsStore& store, const SettingKey<TwipsSetting>& key, float value);
