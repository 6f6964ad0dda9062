#include "screen_backdrop.h"

#include "desktop_manager.h"
#include "x11_connection.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QThread>
#include <QWidget>
#include <cstdlib>

namespace {

constexpr int kViewableWaitMs = 250;

// The window's ancestor that is a child of the root: the window manager's frame, or the window
// itself when nothing reparented it.
xcb_window_t TopLevelOf(xcb_connection_t* connection, xcb_window_t window) {
    for (int depth = 0; depth < 16; ++depth) {
        xcb_query_tree_reply_t* tree =
            xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr);
        if (tree == nullptr) {
            return window;
        }
        const xcb_window_t parent = tree->parent;
        const xcb_window_t root = tree->root;
        std::free(tree);
        if (parent == root || parent == XCB_WINDOW_NONE) {
            return window;
        }
        window = parent;
    }
    return window;
}

bool IsViewable(xcb_connection_t* connection, xcb_window_t window) {
    xcb_get_window_attributes_reply_t* attributes = xcb_get_window_attributes_reply(
        connection, xcb_get_window_attributes(connection, window), nullptr);
    if (attributes == nullptr) {
        return false;
    }
    const bool viewable = attributes->map_state == XCB_MAP_STATE_VIEWABLE;
    std::free(attributes);
    return viewable;
}

// Polls until the window is (or is no longer) viewable, for a fraction of a second at most.
// Off the screen means its top level too: a window manager's frame would still show the
// window's last picture. On the screen means the window itself, and so every frame around it.
// Each query is a round trip, so the server has handled all that was sent before.
void WaitForViewable(QWidget* widget, bool viewable) {
    xcb_connection_t* connection = X11Connection();
    if (connection == nullptr || widget == nullptr || !widget->internalWinId()) {
        return;
    }
    const auto window = static_cast<xcb_window_t>(widget->internalWinId());
    xcb_flush(connection);
    const QDeadlineTimer deadline(kViewableWaitMs);
    const auto watched = [&] { return viewable ? window : TopLevelOf(connection, window); };
    while (IsViewable(connection, watched()) != viewable && !deadline.hasExpired()) {
        QThread::usleep(500);
    }
}

} // namespace

void WaitUntilOffScreen(QWidget* hiddenWindow) {
    WaitForViewable(hiddenWindow, false);
}

void WaitUntilOnScreen(QWidget* shownWindow) {
    WaitForViewable(shownWindow, true);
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
