/*
 * Stores component registrations in an INI file through QSettings: each class id maps to its
 * ProgID, library path and threading model, and each ProgID maps back to its class id. Every
 * public function first normalises its input with CanonicalClassId or IsValidProgId, then opens a
 * fresh QSettings on filePath_, so the only state kept between calls is the path. Register and
 * Unregister keep the two sections consistent by removing a ProgID mapping only while it still
 * names the class being changed. Both report failed writes through Synced.
 */
#include "component_registry.h"

#include "base_directories.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QUuid>

namespace {

// The longest ProgID accepted; a 40-character name fails IsValidProgId.
constexpr int kMaxProgIdLength = 39;

// Keys are "CLSID/<uuid>/<field>" and "ProgID/<progid>": QSettings writes them as the two
// sections [CLSID] and [ProgID]. The uuid goes without braces, which the INI format would
// otherwise percent-encode.
QString ClassKey(const QString& canonicalId, const char* field) {
    // Drops the first and last characters, which are the braces of a canonical id: for "{abc…}"
    // and "Library" the key becomes "CLSID/abc…/Library". Callers pass only CanonicalClassId
    // output, which is produced with braces.
    return QStringLiteral("CLSID/") + canonicalId.mid(1, canonicalId.size() - 2) + '/' +
           QLatin1String(field);
}

QString ProgIdKey(const QString& progId) {
    return QStringLiteral("ProgID/") + progId;
}

// setValue and remove report nothing themselves, so Register and Unregister end here: the flush is
// forced and a failed status becomes false plus a message naming the file.
bool Synced(QSettings& settings, QString* error) {
    settings.sync();
    if (settings.status() != QSettings::NoError) {
        if (error) {
            *error =
                QStringLiteral("cannot write the component registry %1").arg(settings.fileName());
        }
        return false;
    }
    return true;
}

} // namespace

// Text that QUuid cannot parse yields a null uuid and so returns nothing. A parsed id is
// re-emitted in QUuid's braced form, so two spellings of one id compare equal as strings.
std::optional<QString> CanonicalClassId(const QString& text) {
    const QString trimmed = text.trimmed();
    const QUuid uuid = QUuid::fromString(trimmed);
    if (uuid.isNull()) {
        return std::nullopt;
    }
    return uuid.toString(QUuid::WithBraces);
}

bool IsValidProgId(const QString& progId) {
    if (progId.isEmpty() || progId.size() > kMaxProgIdLength) {
        return false;
    }
    // isLetter alone would also accept letters outside ASCII, so the code point is checked as
    // well.
    if (!progId.front().isLetter() || progId.front().unicode() > 0x7f) {
        return false;
    }
    for (const QChar c : progId) {
        // The ASCII test is needed because isLetterOrNumber also accepts non-ASCII letters and
        // digits.
        const bool ascii = c.unicode() < 0x80;
        if (!ascii || !(c.isLetterOrNumber() || c == '.' || c == '_')) {
            return false;
        }
    }
    return true;
}

ComponentRegistry::ComponentRegistry() : filePath_(DefaultFilePath()) {}

ComponentRegistry::ComponentRegistry(const QString& filePath) : filePath_(filePath) {}

QString ComponentRegistry::DefaultFilePath() {
    return DataHome() + QStringLiteral("/pelnor/components.ini");
}

bool ComponentRegistry::Register(const ClassEntry& entry, QString* error) {
    const std::optional<QString> classId = CanonicalClassId(entry.classId);
    if (!classId) {
        if (error) {
            *error = QStringLiteral("\"%1\" is not a class id").arg(entry.classId);
        }
        return false;
    }
    if (!entry.progId.isEmpty() && !IsValidProgId(entry.progId)) {
        if (error) {
            *error = QStringLiteral("\"%1\" is not a valid ProgID").arg(entry.progId);
        }
        return false;
    }
    // Both tests must pass, so a path that Qt treats as absolute without a leading slash, such as
    // a ":/" resource path, is refused. Every check runs before the file is opened, so a rejected
    // entry leaves the registry unchanged.
    if (!QDir::isAbsolutePath(entry.libraryPath) || !entry.libraryPath.startsWith('/')) {
        if (error) {
            *error = QStringLiteral("library path \"%1\" is not absolute").arg(entry.libraryPath);
        }
        return false;
    }
    // The folder is created first so that the first registration has somewhere to write.
    QDir().mkpath(QFileInfo(filePath_).absolutePath());
    QSettings settings(filePath_, QSettings::IniFormat);
    // A class that changes its ProgID must not leave the old name pointing at it.
    const QString oldProgId = settings.value(ClassKey(*classId, "ProgID")).toString();
    // Example: re-registering a class with ProgID B after A removes ProgID/A only if A still names
    // this class. If another class has since claimed A, that mapping is kept.
    if (!oldProgId.isEmpty() && oldProgId != entry.progId &&
        settings.value(ProgIdKey(oldProgId)).toString() == *classId) {
        settings.remove(ProgIdKey(oldProgId));
    }
    // An empty ProgID is still stored under the class and reads back as empty in FindClass.
    settings.setValue(ClassKey(*classId, "ProgID"), entry.progId);
    settings.setValue(ClassKey(*classId, "Library"), entry.libraryPath);
    settings.setValue(ClassKey(*classId, "ThreadingModel"), entry.threadingModel);
    if (!entry.progId.isEmpty()) {
        settings.setValue(ProgIdKey(entry.progId), *classId);
    }
    return Synced(settings, error);
}

bool ComponentRegistry::Unregister(const QString& classId, const QString& libraryPath,
                                   QString* error) {
    const std::optional<QString> canonical = CanonicalClassId(classId);
    if (!canonical) {
        if (error) {
            *error = QStringLiteral("\"%1\" is not a class id").arg(classId);
        }
        return false;
    }
    QSettings settings(filePath_, QSettings::IniFormat);
    // If the stored library differs from libraryPath, nothing is written and the call still
    // succeeds.
    if (settings.value(ClassKey(*canonical, "Library")).toString() != libraryPath) {
        return true;
    }
    const QString progId = settings.value(ClassKey(*canonical, "ProgID")).toString();
    // The reverse mapping is removed only while it still points at this class.
    if (!progId.isEmpty() && settings.value(ProgIdKey(progId)).toString() == *canonical) {
        settings.remove(ProgIdKey(progId));
    }
    settings.remove(ClassKey(*canonical, "ProgID"));
    settings.remove(ClassKey(*canonical, "Library"));
    settings.remove(ClassKey(*canonical, "ThreadingModel"));
    return Synced(settings, error);
}

// A class counts as registered only when its Library key exists. A missing ProgID or
// ThreadingModel reads back as an empty string.
std::optional<ClassEntry> ComponentRegistry::FindClass(const QString& classId) const {
    const std::optional<QString> canonical = CanonicalClassId(classId);
    if (!canonical) {
        return std::nullopt;
    }
    const QSettings settings(filePath_, QSettings::IniFormat);
    const QString libraryKey = ClassKey(*canonical, "Library");
    if (!settings.contains(libraryKey)) {
        return std::nullopt;
    }
    return ClassEntry{*canonical, settings.value(ClassKey(*canonical, "ProgID")).toString(),
                      settings.value(libraryKey).toString(),
                      settings.value(ClassKey(*canonical, "ThreadingModel")).toString()};
}

// The ProgID is validated before it is used as a key. The stored value goes back through
// CanonicalClassId, so a hand-edited value that is not a class id gives nothing.
std::optional<QString> ComponentRegistry::ClassIdOfProgId(const QString& progId) const {
    if (!IsValidProgId(progId)) {
        return std::nullopt;
    }
    const QSettings settings(filePath_, QSettings::IniFormat);
    const QString key = ProgIdKey(progId);
    if (!settings.contains(key)) {
        return std::nullopt;
    }
    return CanonicalClassId(settings.value(key).toString());
}
