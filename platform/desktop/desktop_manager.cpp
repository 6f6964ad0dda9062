/*
 * Finds desktop manager windows, meaning clients whose _NET_WM_WINDOW_TYPE lists the desktop type,
 * other than this program's own. It works with the one nearest to a widget: keeping its picture
 * off the screen through Composite redirection, stacking the widget above it, and telling whether
 * the widget lies under it. Each function asks the X server through the shared connection and
 * gives an empty or false result outside X11.
 */
#include "desktop_manager.h"

#include "desktop_log.h"
#include "x11_connection.h"

#include <QGuiApplication>
#include <QList>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <array>
#include <limits>
#include <set>
#include <xcb/composite.h>

namespace {

// Only windows that already have a platform handle are compared; a window without one cannot
// match.
bool IsOurs(xcb_window_t window) {
    for (const QWindow* ours : QGuiApplication::allWindows()) {
        if (ours->handle() != nullptr && static_cast<xcb_window_t>(ours->winId()) == window) {
            return true;
        }
    }
    return false;
}

bool WindowManagerSupports(xcb_connection_t* connection, const char* hint) {
    return PropertyValues(connection, X11RootWindow(), InternAtom(connection, "_NET_SUPPORTED"),
                          XCB_ATOM_ATOM)
        .contains(InternAtom(connection, hint));
}

// Squared distance from the point to the rectangle (0 inside).
// The desktop manager's window nearest to one of ours that has a native window; none without.
DesktopManagerWindow DesktopManagerNear(const QWidget* window) {
    // internalWinId does not create a native window just to look; the widget's geometry centre is
    // the point measured from.
    if (X11Connection() == nullptr || window == nullptr || !window->internalWinId()) {
        return {};
    }
    return FindDesktopManagerWindow(window->geometry().center());
}

// Per axis, the gap is zero within the span, else the distance to the nearer edge; qint64 keeps
// large squares from overflowing. Example: a rect at (10,10) of 20x20 spans x 10..29, since
// right() is left+width-1. The point (35,5) gives dx 6 and dy 5, so the result is 61.
qint64 DistanceSquared(const QRect& rect, const QPoint& point) {
    const qint64 dx = point.x() < rect.left()    ? rect.left() - point.x()
                      : point.x() > rect.right() ? point.x() - rect.right()
                                                 : 0;
    const qint64 dy = point.y() < rect.top()      ? rect.top() - point.y()
                      : point.y() > rect.bottom() ? point.y() - rect.bottom()
                                                  : 0;
    return dx * dx + dy * dy;
}

} // namespace

QList<xcb_window_t> DesktopManagerWindows() {
    xcb_connection_t* connection = X11Connection();
    QList<xcb_window_t> managers;
    if (connection == nullptr) {
        return managers;
    }
    const xcb_window_t root = X11RootWindow();
    const QList<uint32_t> clients = PropertyValues(
        connection, root, InternAtom(connection, "_NET_CLIENT_LIST"), XCB_ATOM_WINDOW);
    const xcb_atom_t typeProperty = InternAtom(connection, "_NET_WM_WINDOW_TYPE");
    const xcb_atom_t desktopType = InternAtom(connection, "_NET_WM_WINDOW_TYPE_DESKTOP");
    // All the questions first, then the answers: one wait for the server, not one a window.
    constexpr uint32_t kLongestTypeList = 4096;
    QList<xcb_get_property_cookie_t> typeCookies;
    typeCookies.reserve(clients.size());
    for (const uint32_t client : clients) {
        typeCookies.append(xcb_get_property(connection, 0, client, typeProperty, XCB_ATOM_ATOM, 0,
                                            kLongestTypeList));
    }
    for (qsizetype i = 0; i < clients.size(); ++i) {
        const XcbReply<xcb_get_property_reply_t> reply(
            xcb_get_property_reply(connection, typeCookies.at(i), nullptr));
        // A failed reply, a property that is not 32-bit atoms, or one of our own windows is
        // skipped.
        if (!reply || reply->format != 32 || IsOurs(clients.at(i))) {
            continue;
        }
        const auto* types = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
        // The value length is in bytes; four bytes per atom gives the count.
        const int count = xcb_get_property_value_length(reply.get()) / 4;
        if (std::find(types, types + count, desktopType) != types + count) {
            managers.append(clients.at(i));
        }
    }
    return managers;
}

DesktopManagerWindow FindDesktopManagerWindow(const QPoint& near) {
    xcb_connection_t* connection = X11Connection();
    DesktopManagerWindow nearest;
    if (connection == nullptr) {
        return nearest;
    }
    // Starting at the largest value lets the first viewable manager win; with none viewable, the
    // default-constructed result is returned.
    qint64 nearestDistance = std::numeric_limits<qint64>::max();
    for (const xcb_window_t window : DesktopManagerWindows()) {
        // All three requests are sent before any reply is awaited, so each window costs one wait
        // for the server.
        const auto attributesCookie = xcb_get_window_attributes(connection, window);
        const auto geometryCookie = xcb_get_geometry(connection, window);
        // Translating (0,0) gives the window's origin in root coordinates, since its geometry
        // position is relative to its parent.
        const auto originCookie =
            xcb_translate_coordinates(connection, window, X11RootWindow(), 0, 0);
        const XcbReply<xcb_get_window_attributes_reply_t> attributes(
            xcb_get_window_attributes_reply(connection, attributesCookie, nullptr));
        const XcbReply<xcb_get_geometry_reply_t> geometry(
            xcb_get_geometry_reply(connection, geometryCookie, nullptr));
        const XcbReply<xcb_translate_coordinates_reply_t> origin(
            xcb_translate_coordinates_reply(connection, originCookie, nullptr));
        if (!attributes || !geometry || !origin ||
            attributes->map_state != XCB_MAP_STATE_VIEWABLE) {
            continue;
        }
        const QRect rect(origin->dst_x, origin->dst_y, geometry->width, geometry->height);
        const qint64 distance = DistanceSquared(rect, near);
        // Strictly less, so on a tie the window listed first is kept; a point inside a window
        // gives 0.
        if (distance < nearestDistance) {
            nearestDistance = distance;
            nearest = {window, rect, geometry->depth};
        }
    }
    return nearest;
}

bool KeepPictureOffScreen(xcb_window_t window) {
    // Remembers windows already redirected for the life of the program, so a repeat call returns
    // true without asking the server.
    static std::set<xcb_window_t> kept;
    if (kept.contains(window)) {
        return true;
    }
    xcb_connection_t* connection = X11Connection();
    if (connection == nullptr || window == XCB_WINDOW_NONE) {
        return false;
    }
    const XcbReply<xcb_composite_query_version_reply_t> version(xcb_composite_query_version_reply(
        connection, xcb_composite_query_version(connection, 0, 2), nullptr));
    if (!version) {
        qCInfo(lcDesktop, "no Composite extension: the desktop is copied from the screen");
        return false;
    }
    // The checked request is awaited, so a refused redirection returns false and the window is not
    // remembered.
    const XcbReply<xcb_generic_error_t> error(
        xcb_request_check(connection, xcb_composite_redirect_window_checked(
                                          connection, window, XCB_COMPOSITE_REDIRECT_AUTOMATIC)));
    if (error) {
        return false;
    }
    // The server filled the new off-screen picture from the screen, windows over it and all:
    // the desktop manager paints it again.
    xcb_clear_area(connection, 1, window, 0, 0, 0, 0);
    xcb_flush(connection);
    kept.insert(window);
    return true;
}

bool StackAboveDesktopManager(QWidget* window) {
    const DesktopManagerWindow manager = DesktopManagerNear(window);
    if (manager.id == XCB_WINDOW_NONE) {
        return false;
    }
    xcb_connection_t* connection = X11Connection();
    const auto ours = static_cast<xcb_window_t>(window->internalWinId());
    // When the window manager lists the hint, it is asked through _NET_RESTACK_WINDOW, with the
    // manager as sibling and Above as the mode.
    if (WindowManagerSupports(connection, "_NET_RESTACK_WINDOW")) {
        AskWindowManager(connection, ours, "_NET_RESTACK_WINDOW", manager.id, XCB_STACK_MODE_ABOVE);
    } else {
        // The window manager receives this as a request naming the sibling (xfwm4 honours it);
        // a server without one would refuse it, which changes nothing.
        const std::array<uint32_t, 2> values = {manager.id, XCB_STACK_MODE_ABOVE};
        // Discarding the checked request's reply drops any error, so it never reaches the event
        // loop.
        xcb_discard_reply(connection, xcb_configure_window_checked(connection, ours,
                                                                   XCB_CONFIG_WINDOW_SIBLING |
                                                                       XCB_CONFIG_WINDOW_STACK_MODE,
                                                                   values.data())
                                          .sequence);
    }
    xcb_flush(connection);
    return true;
}

bool UnderDesktopManager(QWidget* window) {
    const DesktopManagerWindow manager = DesktopManagerNear(window);
    if (manager.id == XCB_WINDOW_NONE) {
        return false;
    }
    xcb_connection_t* connection = X11Connection();
    const QList<uint32_t> stacking =
        PropertyValues(connection, X11RootWindow(),
                       InternAtom(connection, "_NET_CLIENT_LIST_STACKING"), XCB_ATOM_WINDOW);
    // _NET_CLIENT_LIST_STACKING runs bottom to top, so a larger index is higher in the stack. For
    // example, ours at 2 and theirs at 5 gives true; either window missing gives false.
    const qsizetype ours = stacking.indexOf(static_cast<uint32_t>(window->internalWinId()));
    const qsizetype theirs = stacking.indexOf(manager.id);
    return ours >= 0 && theirs > ours;
}
