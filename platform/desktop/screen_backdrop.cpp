#include "screen_backdrop.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

QPixmap CopyScreenArea(const QRect& rect) {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return {};
    }
    // Window 0 stands for the whole desktop.
    return screen->grabWindow(0, rect.x(), rect.y(), rect.width(), rect.height());
}

void SendToBottom(QWidget* window) {
    if (window != nullptr) {
        window->lower();
    }
}
