#pragma once
// Watches for the date to change under the calendar: a look just past each midnight, at least
// once a minute, and at once when the clock is set by hand.
#include <QDate>
#include <QObject>
#include <QTimer>

class Clock;

class DayWatcher : public QObject {
    Q_OBJECT
public:
    explicit DayWatcher(const Clock& clock, QObject* parent = nullptr);

    // Takes today's date as the one shown and schedules the first look.
    void Start();
    // No more looks.
    void Stop();
    // Whether the date moved since the last look (and takes the new one), then schedules the
    // next look while started.
    bool Look();
    QDate Today() const { return today_; }
    bool Started() const { return started_; }
    // The wait, in milliseconds, for the look now scheduled; -1 when none is.
    int ScheduledWaitMs() const { return timer_.isActive() ? timer_.interval() : -1; }

signals:
    // A look is due: the timer ran out or the clock was set.
    void LookDue();

private:
    void Schedule();

    const Clock& clock_;
    QDate today_;
    QTimer timer_;
    bool started_ = false;
};
