#pragma once
// The desktop manager's window: another program's window of the desktop type that draws the
// wallpaper and the icons (xfdesktop, pcmanfm-qt --desktop, caja, nemo-desktop, plasmashell).
// The calendar stands directly above it, and takes its picture from it.
#include <QRect>
#include <xcb/xcb.h>

class QWidget;

struct DesktopManagerWindow {
    xcb_window_t id = XCB_WINDOW_NONE;
    QRect geometry; // in root coordinates
    uint8_t depth = 0;
};

// The desktop manager's mapped window that holds the point (the one nearest the point when
// none holds it; some managers have one window per monitor), or none: no desktop manager runs,
// or outside X11. Windows of this program do not count.
DesktopManagerWindow FindDesktopManagerWindow(const QPoint& near);

// Every desktop manager window that the window manager lists now.
QList<xcb_window_t> DesktopManagerWindows();

// Has the server keep the window's picture off the screen (Composite, automatic: nothing
// changes on the screen), so that it can be read whole while other windows cover it. Once per
// window; false when the server cannot.
bool KeepPictureOffScreen(xcb_window_t window);

// Puts the window directly above the desktop manager's window under it, below every other
// window; false when no desktop manager runs (nothing was asked).
bool StackAboveDesktopManager(QWidget* window);

// True when a desktop manager's window stands above the window in the window manager's
// stacking order, hiding it.
bool UnderDesktopManager(QWidget* window);
