#pragma once

#include <QObject>
#include <chrono>
#include <functional>

class QWidget;

// Runs work once a window has painted its first frame, so that what the user waits for shows
// before what can wait; or after a while at most, for a window that is never painted.
class AfterFirstPaint : public QObject {
    Q_OBJECT

public:
    AfterFirstPaint(QWidget* window, std::function<void()> work, std::chrono::milliseconds atMost);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Run();

    std::function<void()> work_;
    bool posted_ = false;
};
