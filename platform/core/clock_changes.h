#pragma once
// Announces that the system clock was set (by hand, by NTP stepping it, after a resume that
// corrected it), so that whatever waits for a wall-clock time can work out its wait again.
// Timers count elapsed time, which a clock change does not move.
#include <QObject>
#include <ctime>

class QSocketNotifier;

// When the watch's timer is to expire, armed at now (seconds since 1970 on the real-time
// clock): a year later, so it never lies in the past and costs one wake-up a year when it
// expires and is armed again; the last second time_t holds when a year later does not fit.
std::time_t ClockWatchExpiry(std::time_t now);

class ClockChanges : public QObject {
    Q_OBJECT
public:
    explicit ClockChanges(QObject* parent = nullptr);
    ~ClockChanges() override;

signals:
    void ClockSet();

private:
    void Arm();
    void OnNotified();

    int fd_ = -1;
    QSocketNotifier* notifier_ = nullptr;
};
