#pragma once
// The per-user settings store: texts addressed by application, section and key, kept in an
// INI file that a person can read and edit.
#include <QSettings>
#include <QString>
#include <memory>
#include <optional>

class SettingsStore {
public:
    // The file is <XDG config home>/<application>/<application>.ini.
    explicit SettingsStore(const QString& application);
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // The stored text, or nothing when the section or key is absent. An empty text stays empty.
    std::optional<QString> Read(const QString& section, const QString& key) const;
    // The stored text, or defaultText only when nothing is stored.
    QString ReadSetting(const QString& section, const QString& key,
                        const QString& defaultText) const;
    // Stores the text and writes the file at once; false (and a line on stderr) on failure.
    bool WriteSetting(const QString& section, const QString& key, const QString& text);

    QString FilePath() const;

private:
    static QString StoredKey(const QString& section, const QString& key);
    std::unique_ptr<QSettings> settings_;
};
