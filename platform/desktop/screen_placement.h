#pragma once
// Where the calendar shows when the place it was left at lies on no screen any more (a monitor
// unplugged, a smaller resolution).
#include <QList>
#include <QPoint>
#include <QRect>

// The window's place (top-left corner) on the screens given: its own while any part of it lies
// on a screen; else the place on the nearest screen (nearest to the window's centre) that is
// closest to its own and holds it whole, or the screen's top-left corner when it does not fit.
// No screens at all: its own.
QPoint PlaceOnScreens(const QRect& window, const QList<QRect>& screens);

// The geometry of every screen the application has, in global pixels.
QList<QRect> ScreenGeometries();
