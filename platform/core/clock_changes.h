#pragma once
// Announces that the system clock was set (by hand, by NTP stepping it, after a resume that
// corrected it), so that whatever waits for a wall-clock time can work out its wait again.
// Timers count elapsed time, which a clock change does not move.
#include <QObject>

class QSocketNotifier;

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
