#include "clock_changes.h"

#include "core_log.h"

#include <QSocketNotifier>
#include <cerrno>
#include <cstdint>
#include <sys/timerfd.h>
#include <unistd.h>

// A timer on the real-time clock far in the future that the kernel cancels whenever the clock
// is set: reading it then fails with ECANCELED. It costs no wake-up until that happens.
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
    itimerspec far{};
    far.it_value.tv_sec = INT32_MAX; // 2038: far enough, and valid for every time_t width
    ::timerfd_settime(fd_, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &far, nullptr);
}

void ClockChanges::OnNotified() {
    std::uint64_t expirations = 0;
    const ssize_t got = ::read(fd_, &expirations, sizeof expirations);
    if (got < 0 && errno == ECANCELED) {
        Arm();
        emit ClockSet();
    }
}
