#include "settings_store.h"

#include "core_log.h"
#include "ini_text.h"

#include <QIODevice>
#include <QStandardPaths>
#include <QStringList>
#include <utility>

namespace {

bool ReadIni(QIODevice& device, QSettings::SettingsMap& map) {
    map = ParseIniText(device.readAll());
    return true;
}

bool WriteIni(QIODevice& device, const QSettings::SettingsMap& map) {
    const QByteArray text = IniText(map);
    return device.write(text) == text.size();
}

// QSettings still does the locking and the atomic replacement of the file; only the text form
// is ours, so that hand-edited values come back exactly.
QSettings::Format ExactIniFormat() {
    static const QSettings::Format format =
        QSettings::registerFormat(QStringLiteral("ini"), ReadIni, WriteIni);
    return format;
}

QString StoreFilePath(const QString& application) {
    const QString configHome =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return configHome + '/' + application + '/' + application + ".ini";
}

} // namespace

SettingsStore::SettingsStore(const QString& application)
    : settings_(std::make_unique<QSettings>(StoreFilePath(application), ExactIniFormat())) {}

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
    return settings_->value(storedKey).toString();
}

QString SettingsStore::ReadSetting(const QString& section, const QString& key,
                                   const QString& defaultText) const {
    return Read(section, key).value_or(defaultText);
}

bool SettingsStore::WriteSetting(const QString& section, const QString& key, const QString& text) {
    const QString storedKey = StoredKey(section, key);
    settings_->setValue(storedKey, text);
    if (batching_) {
        batchedKeys_.append(storedKey);
        return true;
    }
    return Sync({storedKey});
}

bool SettingsStore::Sync(const QStringList& keys) {
    settings_->sync();
    if (settings_->status() == QSettings::NoError) {
        return true;
    }
    for (const QString& key : keys) {
        qCWarning(lcCore, "could not write setting %s to %s", qUtf8Printable(key),
                  qUtf8Printable(FilePath()));
    }
    return false;
}

SettingsStore::Batch::Batch(SettingsStore& store) : store_(store) {
    store_.batching_ = true;
    store_.batchedKeys_.clear();
}

SettingsStore::Batch::~Batch() {
    Finish();
}

bool SettingsStore::Batch::Finish() {
    if (finished_) {
        return true;
    }
    finished_ = true;
    store_.batching_ = false;
    const QStringList keys = std::exchange(store_.batchedKeys_, {});
    return keys.isEmpty() || store_.Sync(keys);
}

QString SettingsStore::FilePath() const {
    return settings_->fileName();
}
