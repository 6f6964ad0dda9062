#pragma once
// What a window drawn over the desktop needs: a copy of the screen under a rectangle, and its
// place at the bottom of the window stack.
#include <QPixmap>
#include <QRect>

class QWidget;

// The screen's pixels under rect (global pixel coordinates) as they are now; a null pixmap
// when no copy can be had (no screen, or a session that does not allow it).
QPixmap CopyScreenArea(const QRect& rect);

// Puts the window below every other window, without moving, sizing or activating it.
void SendToBottom(QWidget* window);
