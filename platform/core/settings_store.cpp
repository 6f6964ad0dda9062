#include "settings_store.h"

#include "base_directories.h"
#include "core_log.h"
#include "ini_text.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QLockFile>
#include <QStringList>
#include <algorithm>
#include <utility>

namespace {

bool ReadIni(QIODevice& device, QSettings::SettingsMap& map) {
    // What is no settings file gives no keys, however it got there.
    const QByteArray bytes = device.read(kLargestSettingsFile + 1);
    if (bytes.size() > kLargestSettingsFile || !IsIniText(bytes)) {
        map.clear();
        return false;
    }
    map = ParseIniText(bytes);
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
    return ConfigHome() + '/' + application + '/' + application + ".ini";
}

// A save killed while Qt takes over a stale lock of the file leaves that lock's own lock,
// "<file>.lock.rmlock", and a later save can nest another below it; nothing removes them. Each
// one whose maker is gone is taken over and released, the deepest first, since taking over
// one makes its ".rmlock" in turn.
void RemoveLeftoverLocks(const QString& filePath) {
    const QFileInfo file(filePath);
    QStringList leftovers =
        file.dir().entryList({file.fileName() + QStringLiteral(".lock.rmlock*")},
                             QDir::Files | QDir::Hidden | QDir::System);
    std::sort(leftovers.begin(), leftovers.end(),
              [](const QString& a, const QString& b) { return a.size() > b.size(); });
    for (const QString& name : leftovers) {
        QLockFile leftover(file.dir().filePath(name));
        if (leftover.tryLock(0)) {
            leftover.unlock();
        }
    }
}

// What the file holds when it is not a settings file at all (random bytes, a binary, a file of
// many megabytes), for the logged line; nothing when it may be one.
std::optional<QString> NotSettingsBecause(const QString& filePath) {
    const QFileInfo info(filePath);
    if (!info.exists()) {
        return std::nullopt;
    }
    if (!info.isFile()) {
        return QStringLiteral("not a regular file");
    }
    if (info.size() > kLargestSettingsFile) {
        return QStringLiteral("%1 bytes, more than a settings file holds").arg(info.size());
    }
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt; // said when it is read, as any file that cannot be read
    }
    if (!IsIniText(file.read(kLargestSettingsFile + 1))) {
        return QStringLiteral("not UTF-8 text");
    }
    return std::nullopt;
}

// Moves a file that is not a settings file out of the way, so the calendar starts from its
// defaults and a save cannot overwrite what the file held: nothing is lost. False when the file
// is still in the way.
bool SetAsideIfNotSettings(const QString& filePath) {
    const std::optional<QString> because = NotSettingsBecause(filePath);
    if (!because) {
        return true;
    }
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString backup = QStringLiteral("%1.%2.bad").arg(filePath, stamp);
    for (int n = 2; QFileInfo::exists(backup) || QFileInfo(backup).isSymLink(); ++n) {
        backup = QStringLiteral("%1.%2-%3.bad").arg(filePath, stamp).arg(n);
    }
    QFile file(filePath);
    if (!file.rename(backup)) {
        qCWarning(lcCore,
                  "%s is %s and cannot be set aside (%s); starting from the defaults, which "
                  "will not be saved over it",
                  qUtf8Printable(filePath), qUtf8Printable(*because),
                  qUtf8Printable(file.errorString()));
        return false;
    }
    qCWarning(lcCore, "%s is %s; set aside as %s, starting from the defaults",
              qUtf8Printable(filePath), qUtf8Printable(*because), qUtf8Printable(backup));
    return true;
}

} // namespace

SettingsStore::SettingsStore(const QString& application) {
    const QString filePath = StoreFilePath(application);
    RemoveLeftoverLocks(filePath);
    fileInTheWay_ = !SetAsideIfNotSettings(filePath);
    settings_ = std::make_unique<QSettings>(filePath, ExactIniFormat());
}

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
    // QSettings would write a pending value out when it goes away, over the file in the way.
    if (!fileInTheWay_) {
        settings_->setValue(storedKey, text);
    }
    if (batching_) {
        batchedKeys_.append(storedKey);
        return true;
    }
    return Sync({storedKey});
}

bool SettingsStore::Sync(const QStringList& keys) {
    if (!fileInTheWay_) {
        settings_->sync();
        if (settings_->status() == QSettings::NoError) {
            return true;
        }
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
