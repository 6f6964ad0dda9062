#include "calendar_settings.h"

#include "settings_store.h"
#include "stored_setting.h"

namespace {

// Every "Config" key, in the order it is read and written, with the setting it holds.
template <typename Settings, typename Visit>
void ForEachConfigKey(Settings& settings, Visit&& visit) {
    visit(kFontNameKey, settings.stFontName);
    visit(kColor1Key, settings.iColor[1]);
    visit(kColor2Key, settings.iColor[2]);
    visit(kColor3Key, settings.iColor[3]);
    visit(kColor4Key, settings.iColor[4]);
    visit(kColor5Key, settings.iColor[5]);
    visit(kJapaneseTitleKey, settings.bJapanese[1]);
    visit(kJapaneseHeadersKey, settings.bJapanese[2]);
    visit(kMemorialKey, settings.stMemorial);
    visit(kMemorialDayColorKey, settings.iMemorialColor);
    visit(kMemorialTipKey, settings.stMemorialTip);
    visit(kHolidayRulesKey, settings.holidayRules);
}

} // namespace

void LoadConfigSettings(const SettingsStore& store, CalendarSettings& settings) {
    CalendarSettings loaded;
    ForEachConfigKey(loaded,
                     [&](const auto& key, auto& setting) { setting = ReadStored(store, key); });
    settings = std::move(loaded);
}

bool SaveSettings(SettingsStore& store, const CalendarSettings& settings) {
    // One write of the file for all the keys; a failure names each of them.
    SettingsStore::Batch batch(store);
    ForEachConfigKey(
        settings, [&](const auto& key, const auto& setting) { WriteStored(store, key, setting); });
    return batch.Finish();
}
