#pragma once
// The desktop's own picture under a rectangle, read where no window can stand in it: from the
// desktop manager's window (kept off the screen by the server) or from the wallpaper pixmap
// that wallpaper setters publish on the root window. Neither needs the calendar hidden.
#include <QImage>
#include <QPixmap>
#include <QRect>
#include <xcb/xcb.h>

// The picture under rect (root coordinates), or a null pixmap when the desktop offers none
// (no desktop manager, no published wallpaper, outside X11): then only a copy of the screen
// is left. A desktop manager's window comes first: it is what shows, icons and all, while a
// wallpaper pixmap may be left over from an earlier setter.
QPixmap DesktopPicture(const QRect& rect);

// The wallpaper pixmap published on the root (_XROOTPMAP_ID, else ESETROOT_PMAP_ID), or none.
xcb_pixmap_t PublishedWallpaper();

// The part of a drawable (window or pixmap) as an image: null when the server refuses it or
// its depth has no image format here.
QImage ReadDrawable(xcb_drawable_t drawable, const QRect& part);

// A rectangle of an endless plane tiled with the tile from the origin, as the root window's
// background repeats a wallpaper smaller than the screen.
QImage TiledPart(const QImage& tile, const QRect& rect);
