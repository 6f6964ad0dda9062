/*
 * Keeps a window reachable when the screens change. PlaceOnScreens leaves the window where it is
 * while it overlaps any screen; otherwise it moves the window onto the screen nearest its centre.
 * ScreenGeometries supplies those screen rectangles from Qt.
 */
#include "screen_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <limits>

namespace {

qint64 DistanceSquared(const QRect& rect, const QPoint& point) {
    // Zero when the point lies within the rectangle's span on this axis, otherwise the gap to the
    // nearer edge. Working in qint64 keeps the squares from overflowing int.
    const qint64 dx = std::max({rect.left() - point.x(), 0, point.x() - rect.right()});
    const qint64 dy = std::max({rect.top() - point.y(), 0, point.y() - rect.bottom()});
    return dx * dx + dy * dy;
}

// The coordinate closest to start at which a length fits between low and high (inclusive);
// low when it does not fit.
int Fit(int start, int length, int low, int high) {
    // For example, start 1900, length 400 and range 0..1919 give min(1900, 1520) = 1520. A length
    // of 3000 gives -1080, which is raised to low, 0.
    return std::max(low, std::min(start, high + 1 - length));
}

} // namespace

QPoint PlaceOnScreens(const QRect& window, const QList<QRect>& screens) {
    const QRect* nearest = nullptr;
    qint64 nearestDistance = std::numeric_limits<qint64>::max();
    for (const QRect& screen : screens) {
        // Any overlap at all keeps the window's own place, however far other screens are.
        if (screen.intersects(window)) {
            return window.topLeft();
        }
        const qint64 distance = DistanceSquared(screen, window.center());
        // The comparison is strict, so on a tie the screen listed first wins.
        if (distance < nearestDistance) {
            nearestDistance = distance;
            nearest = &screen;
        }
    }
    if (nearest == nullptr) {
        return window.topLeft();
    }
    return {Fit(window.x(), window.width(), nearest->left(), nearest->right()),
            Fit(window.y(), window.height(), nearest->top(), nearest->bottom())};
}

QList<QRect> ScreenGeometries() {
    QList<QRect> geometries;
    // Without a QGuiApplication the list stays empty, and PlaceOnScreens then keeps the window's
    // own place.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) {
        return geometries;
    }
    for (const QScreen* screen : QGuiApplication::screens()) {
        geometries.append(screen->geometry());
    }
    return geometries;
}
