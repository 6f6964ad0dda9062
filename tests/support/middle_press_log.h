#pragma once
// A window that keeps where the middle-button presses it gets landed: the notification area
// reports the tray's clicks to its window as middle presses at x = the mouse message.
#include <QMouseEvent>
#include <QWidget>
#include <vector>

class MiddlePressLog : public QWidget {
public:
    std::vector<QPointF> middlePresses;

protected:
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::MiddleButton) {
            middlePresses.push_back(event->position());
        }
    }
};
