#include "library_trust.h"

#include <QFile>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

QString ErrnoText(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// The reason a file or folder is not safe to load from, or an empty text when it is.
QString UnsafeBecause(const QByteArray& path, const struct stat& info, bool isFolder) {
    const QString shown = QFile::decodeName(path);
    const uid_t user = geteuid();
    if (info.st_uid != 0 && info.st_uid != user) {
        return QStringLiteral("%1 is owned by user id %2, neither root nor the current user")
            .arg(shown)
            .arg(info.st_uid);
    }
    const bool othersMayWrite = (info.st_mode & (S_IWGRP | S_IWOTH)) != 0;
    if (!othersMayWrite) {
        return {};
    }
    if (isFolder && info.st_uid == 0 && (info.st_mode & S_ISVTX) != 0) {
        return {};
    }
    return QStringLiteral("%1 is writable by %2")
        .arg(shown, (info.st_mode & S_IWOTH) != 0 ? QStringLiteral("everyone")
                                                  : QStringLiteral("its group"));
}

// The reason one of the folders that hold path, or the folders those sit in up to /, is not safe
// to load from, or an empty text when none is. follow: a folder named by a symbolic link is
// judged by the folder it leads to, whose entries are the ones found under that name.
QString UnsafeFolderOf(const QByteArray& path, bool follow) {
    QByteArray folder = path;
    while (folder != "/") {
        const qsizetype slash = folder.lastIndexOf('/');
        folder.truncate(slash == 0 ? 1 : slash);
        struct stat info {};
        if ((follow ? stat(folder.constData(), &info) : lstat(folder.constData(), &info)) != 0) {
            return QStringLiteral("cannot examine %1: %2")
                .arg(QFile::decodeName(folder), ErrnoText(errno));
        }
        if (QString why = UnsafeBecause(folder, info, true); !why.isEmpty()) {
            return why;
        }
    }
    return {};
}

} // namespace

TrustVerdict CheckLibraryTrust(const QString& path) {
    TrustVerdict verdict;
    if (!path.startsWith('/')) {
        verdict.reason = QStringLiteral("library path \"%1\" is not absolute").arg(path);
        return verdict;
    }
    const QByteArray encoded = QFile::encodeName(path);
    char resolved[PATH_MAX] = {};
    if (realpath(encoded.constData(), resolved) == nullptr) {
        verdict.reason = QStringLiteral("cannot resolve %1: %2").arg(path, ErrnoText(errno));
        return verdict;
    }
    const QByteArray canonical(resolved);

    struct stat info {};
    if (stat(canonical.constData(), &info) != 0) {
        verdict.reason = QStringLiteral("cannot examine %1: %2")
                             .arg(QFile::decodeName(canonical), ErrnoText(errno));
        return verdict;
    }
    if (!S_ISREG(info.st_mode)) {
        verdict.reason =
            QStringLiteral("%1 is not a regular file").arg(QFile::decodeName(canonical));
        return verdict;
    }
    if (QString why = UnsafeBecause(canonical, info, false); !why.isEmpty()) {
        verdict.reason = QStringLiteral("refusing to load %1: %2").arg(path, why);
        return verdict;
    }

    // realpath left no symbolic links, so each folder of the resolved path is a real one. The
    // folders of the path as written count too: whoever may write the folder that holds a
    // link may point it elsewhere.
    for (const auto& [folders, follow] : {std::pair{canonical, false}, std::pair{encoded, true}}) {
        if (QString why = UnsafeFolderOf(folders, follow); !why.isEmpty()) {
            verdict.reason = QStringLiteral("refusing to load %1: %2").arg(path, why);
            return verdict;
        }
    }
    verdict.trusted = true;
    verdict.canonicalPath = QFile::decodeName(canonical);
    return verdict;
}
