#pragma once
// Whether a library file may be loaded into this process. Its code runs as soon as it is
// loaded, so only a file that nobody but the user and root can replace qualifies.
#include <QString>

struct TrustVerdict {
    bool trusted = false;
    QString canonicalPath; // the resolved path, the one to load; empty when not resolvable
    QString reason;        // why not, for a person to read
};

// Refuses a path that is not absolute, does not resolve to a regular file, or where the file
// or any folder from it up to / is owned by someone other than root and the current user, or
// is writable by group or others: the folders of the resolved path and those of the path as
// written, where a symbolic link may sit in a folder that others can write. A root-owned folder
// with the sticky bit (such as /tmp) is accepted although everyone may write it: nobody else can
// rename or remove what we own there, and each entry below it is checked in turn.
TrustVerdict CheckLibraryTrust(const QString& path);
