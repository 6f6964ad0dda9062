#pragma once
// The previous-instance test: one lock file per user in the user's private runtime directory.
// A lock left by a killed process is stale and never blocks the next start.
#include <QLockFile>
#include <QString>
#include <memory>

class InstanceLock {
public:
    // lockName is the file name inside the runtime directory, "pelnor.lock" for the calendar.
    explicit InstanceLock(const QString& lockName);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // True when this process now holds the lock (no other instance runs); held until destroyed.
    bool TryAcquire();
    bool IsHeld() const;
    QString FilePath() const { return path_; }

private:
    QString path_;
    std::unique_ptr<QLockFile> lock_;
};
