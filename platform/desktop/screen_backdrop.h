#pragma once
// What a window drawn over the desktop needs: a copy of the screen under a rectangle taken
// while the window is hidden, and its place at the bottom of the window stack.
#include <QPixmap>
#include <QRect>

class QWidget;

// Waits until the hidden window is really off the screen: the X server has unmapped it, and a
// window manager has unmapped the frame around it (the frame would otherwise still show the
// window's last picture). Bounded to a fraction of a second; does nothing outside X11.
void WaitUntilOffScreen(QWidget* hiddenWindow);

// Waits until the shown window is mapped again, frame and all (same bounds).
void WaitUntilOnScreen(QWidget* shownWindow);

// The screen's pixels under rect (global pixel coordinates, on any monitor) as they are now,
// from the screen that holds the rectangle's centre; a null pixmap when no copy can be had (no
// screen, or a session that does not allow it).
QPixmap CopyScreenArea(const QRect& rect);

// Puts the window below every other window, without moving, sizing or activating it; where a
// desktop manager's window draws the desktop, directly above that window.
void SendToBottom(QWidget* window);

// Puts the window back above the desktop manager's window when that has come over it (a
// desktop manager started later, or raised on a click). Does nothing otherwise, so it can
// follow every change of the stacking order.
void KeepAboveDesktopManager(QWidget* window);
