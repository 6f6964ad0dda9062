#include "after_first_paint.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

AfterFirstPaint::AfterFirstPaint(QWidget* window, std::function<void()> work,
                                 std::chrono::milliseconds atMost)
    : QObject(window), work_(std::move(work)) {
    window->installEventFilter(this);
    QTimer::singleShot(atMost, this, &AfterFirstPaint::Run);
}

bool AfterFirstPaint::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::Paint && !posted_) {
        posted_ = true;
        // The frame goes to the screen when this paint and its siblings' are done: after that.
        QTimer::singleShot(0, this, &AfterFirstPaint::Run);
    }
    return false;
}

void AfterFirstPaint::Run() {
    if (!work_) {
        return;
    }
    const std::function<void()> work = std::move(work_);
    work_ = nullptr;
    deleteLater();
    work();
}
