#pragma once
// Component libraries load only from folders nobody else may write. The build folder can sit
// below such a folder (a shared checkout, a CI workspace), so tests load private copies made in
// a fresh temporary folder of their own instead of the built files.
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>

inline QString PrivateCopyOf(const QString& builtFile) {
    static QTemporaryDir folder;
    const QString copy = folder.path() + '/' + QFileInfo(builtFile).fileName();
    if (!QFile::exists(copy) && !QFile::copy(builtFile, copy)) {
        std::fprintf(stderr, "cannot copy %s to %s\n", qPrintable(builtFile), qPrintable(copy));
    }
    return copy;
}
