/*
 * Resolves the XDG config and data homes, falling back to the default below the home folder when
 * the variable is relative, and puts that data home first in the list of data folders.
 */
#include "base_directories.h"

#include <QDir>
#include <QStandardPaths>

namespace {

QString UserFolder(const char* variable, QStandardPaths::StandardLocation location,
                   const QString& defaultBelowHome) {
    const QString value = qEnvironmentVariable(variable);
    // An unset or absolute variable is left to Qt. With home /home/u, XDG_DATA_HOME=data gives
    // /home/u/.local/share.
    if (!value.isEmpty() && QDir::isRelativePath(value)) {
        return QDir::homePath() + defaultBelowHome;
    }
    return QStandardPaths::writableLocation(location);
}

} // namespace

QString ConfigHome() {
    return UserFolder("XDG_CONFIG_HOME", QStandardPaths::GenericConfigLocation,
                      QStringLiteral("/.config"));
}

QString DataHome() {
    return UserFolder("XDG_DATA_HOME", QStandardPaths::GenericDataLocation,
                      QStringLiteral("/.local/share"));
}

QStringList DataFolders() {
    // Qt lists the data home first and already leaves out relative folders of XDG_DATA_DIRS.
    QStringList folders = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
    if (folders.isEmpty()) {
        return {DataHome()};
    }
    // Qt's first entry may come from a relative XDG_DATA_HOME, so it is replaced.
    folders.front() = DataHome();
    return folders;
}
