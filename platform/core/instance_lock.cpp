#include "instance_lock.h"

#include "core_log.h"

#include <QDir>
#include <QStandardPaths>

InstanceLock::InstanceLock(const QString& lockName) {
    // Qt makes sure the runtime directory exists and is private to the user (mode 0700).
    const QString runtimeDir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    path_ = QDir(runtimeDir).filePath(lockName);
    lock_ = std::make_unique<QLockFile>(path_);
    // Never stale by age: a lock is stale only when the process that wrote it is gone.
    lock_->setStaleLockTime(0);
}

InstanceLock::~InstanceLock() = default;

bool InstanceLock::TryAcquire() {
    if (lock_->isLocked()) {
        return true;
    }
    if (lock_->tryLock(0)) {
        return true;
    }
    if (lock_->error() != QLockFile::LockFailedError) {
        qCWarning(lcCore, "cannot create the instance lock %s", qUtf8Printable(path_));
    }
    return false;
}

bool InstanceLock::IsHeld() const {
    return lock_->isLocked();
}
