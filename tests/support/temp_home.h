#pragma once
// A private home for one test executable: config, data and runtime directories in a fresh
// temporary folder, set before anything asks QStandardPaths.
#include <QDir>
#include <QTemporaryDir>
#include <QtGlobal>

class TempHome {
public:
    TempHome() {
        const QString root = dir_.path();
        for (const char* sub : {"config", "data", "runtime", "cache"}) {
            QDir(root).mkpath(QString::fromLatin1(sub));
        }
        QFile::setPermissions(root + "/runtime", QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                     QFileDevice::ExeOwner);
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(root + "/config"));
        qputenv("XDG_DATA_HOME", QFile::encodeName(root + "/data"));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(root + "/runtime"));
        qputenv("XDG_CACHE_HOME", QFile::encodeName(root + "/cache"));
    }
    QString Path() const { return dir_.path(); }
    QString ConfigHome() const { return dir_.path() + "/config"; }

private:
    QTemporaryDir dir_;
};
