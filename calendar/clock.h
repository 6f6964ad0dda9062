#pragma once
// Where the calendar learns today's date: one replaceable object, so tests can fix the date.
#include <QDate>

class Clock {
public:
    virtual ~Clock() = default;
    virtual QDate Today() const = 0;
};

// The local date of the system.
class SystemClock final : public Clock {
public:
    QDate Today() const override { return QDate::currentDate(); }
};

// A date that changes only when told to.
class FixedClock final : public Clock {
public:
    explicit FixedClock(QDate d) : today_(d) {}
    void Set(QDate d) { today_ = d; }
    QDate Today() const override { return today_; }

private:
    QDate today_;
};
