#include "day_watcher.h"

#include "clock.h"
#include "clock_changes.h"
#include "day_change.h"

#include <QDateTime>

DayWatcher::DayWatcher(const Clock& clock, QObject* parent) : QObject(parent), clock_(clock) {
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &DayWatcher::LookDue);
    // A clock set by hand moves midnight without the timer noticing: look again at once.
    connect(new ClockChanges(this), &ClockChanges::ClockSet, this, [this] {
        if (started_) {
            emit LookDue();
        }
    });
}

void DayWatcher::Start() {
    started_ = true;
    today_ = clock_.Today();
    Schedule();
}

void DayWatcher::Stop() {
    started_ = false;
    timer_.stop();
}

bool DayWatcher::Look() {
    const QDate now = clock_.Today();
    const bool changed = now != today_;
    today_ = now;
    Schedule();
    return changed;
}

void DayWatcher::Schedule() {
    if (!started_) {
        return;
    }
    // Not every second: the next look is just past midnight, or within a minute at most.
    timer_.start(static_cast<int>(MillisecondsToNextDayCheck(QDateTime::currentDateTime())));
}
