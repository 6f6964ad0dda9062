#include "settings_store.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>
#include <cstdio>

namespace {

QString StoreFilePath(const QString& application) {
    const QString configHome =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return configHome + '/' + application + '/' + application + ".ini";
}

} // namespace

SettingsStore::SettingsStore(const QString& application)
    : settings_(std::make_unique<QSettings>(StoreFilePath(application), QSettings::IniFormat)) {}

SettingsStore::~SettingsStore() = default;

// A key such as "JP/ENG1" holds a slash, which QSettings takes as a group separator; the file
// then shows it as "JP\ENG1" under its section, and reads a hand-written "JP\ENG1" back the
// same way, so the key survives a round trip and a person's edit.
QString SettingsStore::StoredKey(const QString& section, const QString& key) {
    return section + '/' + key;
}

std::optional<QString> SettingsStore::Read(const QString& section, const QString& key) const {
    const QString storedKey = StoredKey(section, key);
    if (!settings_->contains(storedKey)) {
        return std::nullopt;
    }
    const QVariant value = settings_->value(storedKey);
    // An unquoted text with commas, as a person may type it, comes back as a list.
    if (value.userType() == QMetaType::QStringList) {
        return value.toStringList().join(", ");
    }
    return value.toString();
}

QString SettingsStore::ReadSetting(const QString& section, const QString& key,
                                   const QString& defaultText) const {
    return Read(section, key).value_or(defaultText);
}

bool SettingsStore::WriteSetting(const QString& section, const QString& key, const QString& text) {
    settings_->setValue(StoredKey(section, key), text);
    settings_->sync();
    if (settings_->status() != QSettings::NoError) {
        std::fprintf(stderr, "pelnor: could not write setting %s/%s to %s\n",
                     qUtf8Printable(section), qUtf8Printable(key), qUtf8Printable(FilePath()));
        return false;
    }
    return true;
}

QString SettingsStore::FilePath() const {
    return settings_->fileName();
}
