#include "screen_backdrop.h"

#include "desktop_manager.h"
#include "viewable_wait.h"
#include "x11_connection.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {

constexpr int kViewableWaitMs = 250;

// Off the screen means its top level too: a window manager's frame would still show the
// window's last picture. On the screen means the window itself, and so every frame around it.
void WaitUntilViewable(QWidget* widget, bool viewable) {
    xcb_connection_t* connection = X11Connection();
    if (connection == nullptr || widget == nullptr || !widget->internalWinId()) {
        return;
    }
    xcb_flush(connection); // the map or unmap Qt asked for is on its way
    WaitForViewable(static_cast<xcb_window_t>(widget->internalWinId()), viewable, kViewableWaitMs);
}

} // namespace

void WaitUntilOffScreen(QWidget* hiddenWindow) {
    WaitUntilViewable(hiddenWindow, false);
}

void WaitUntilOnScreen(QWidget* shownWindow) {
    WaitUntilViewable(shownWindow, true);
}

QPixmap CopyScreenArea(const QRect& rect) {
    QScreen* screen = QGuiApplication::screenAt(rect.center());
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    if (screen == nullptr) {
        return {};
    }
    // Window 0 stands for the whole desktop, the X root window; the place is taken from the
    // screen's own corner (Qt adds the screen's place in the desktop itself).
    const QPoint onScreen = rect.topLeft() - screen->geometry().topLeft();
    return screen->grabWindow(0, onScreen.x(), onScreen.y(), rect.width(), rect.height());
}

void SendToBottom(QWidget* window) {
    if (window == nullptr) {
        return;
    }
    // Where a desktop manager draws the desktop, the bottom is just above its window.
    if (!StackAboveDesktopManager(window)) {
        window->lower();
    }
}

void KeepAboveDesktopManager(QWidget* window) {
    if (UnderDesktopManager(window)) {
        StackAboveDesktopManager(window);
    }
}
