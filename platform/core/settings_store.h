#pragma once
// The per-user settings store: texts addressed by application, section and key, kept in an
// INI file that a person can read and edit.
#include <QSettings>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

// A real settings file holds a few hundred bytes; one far larger is no settings file.
inline constexpr qint64 kLargestSettingsFile = 1024 * 1024;

class SettingsStore {
public:
    // The file is <XDG config home>/<application>/<application>.ini. A file there that is not a
    // settings file (not UTF-8 text, or larger than kLargestSettingsFile) is renamed to
    // "<file>.<date-time>.bad", with a logged line, and the store starts empty. Leftover locks
    // of saves that were killed are removed.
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

    // While a batch is open, WriteSetting only records its text; the batch's end writes the file
    // once (each write goes through to the disk, which takes a noticeable while) and says, key
    // by key, what could not be written.
    class Batch {
    public:
        explicit Batch(SettingsStore& store);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
        // Writes the file; false when it could not be written. Called by the destructor when
        // not before.
        bool Finish();

    private:
        SettingsStore& store_;
        bool finished_ = false;
    };

    QString FilePath() const;

private:
    static QString StoredKey(const QString& section, const QString& key);
    // Writes the file; false, with a line for each of keys, when it could not be written.
    bool Sync(const QStringList& keys);
    std::unique_ptr<QSettings> settings_;
    // A file that is no settings file could not be set aside: it is never written over.
    bool fileInTheWay_ = false;
    bool batching_ = false;
    QStringList batchedKeys_; // "section/key", in the order written
};
