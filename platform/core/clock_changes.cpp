#include "clock_changes.h"

#include "core_log.h"

#include <QSocketNotifier>
#include <cerrno>
#include <cstdint>
#include <limits>
#include <sys/timerfd.h>
#include <unistd.h>

std::time_t ClockWatchExpiry(std::time_t now) {
    constexpr std::time_t kYear = 365 * 24 * 60 * 60;
    if (now > std::numeric_limits<std::time_t>::max() - kYear) {
        return std::numeric_limits<std::time_t>::max();
    }
    return now + kYear;
}

// A timer on the real-time clock a year ahead that the kernel cancels whenever the clock is
// set: reading it then fails with ECANCELED. It costs no wake-up until that happens or it
// expires, and either way it is armed again from the time of that moment.
ClockChanges::ClockChanges(QObject* parent) : QObject(parent) {
    fd_ = ::timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC);
    if (fd_ < 0) {
        qCWarning(lcCore, "cannot watch for clock changes; the day change may show late after "
                          "the clock is set");
        return;
    }
    Arm();
    notifier_ = new QSocketNotifier(fd_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &ClockChanges::OnNotified);
}

ClockChanges::~ClockChanges() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

void ClockChanges::Arm() {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    itimerspec ahead{};
    ahead.it_value.tv_sec = ClockWatchExpiry(now.tv_sec);
    ::timerfd_settime(fd_, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &ahead, nullptr);
}

void ClockChanges::OnNotified() {
    std::uint64_t expirations = 0;
    const ssize_t got = ::read(fd_, &expirations, sizeof expirations);
    if (got < 0 && errno == ECANCELED) {
        Arm();
        emit ClockSet();
    } else if (got == sizeof expirations) {
        Arm(); // a year went by without a clock set
    }
}
