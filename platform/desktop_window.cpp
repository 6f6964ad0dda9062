/*
 * Two things a desktop window needs on top of Qt. KeepOutOfTaskbarAndPager appends the
 * skip-taskbar and skip-pager states to the window's _NET_WM_STATE over Qt's X connection.
 * DisplayAvailable decides from the environment, and for X11 by a trial connection, whether
 * windows can be shown at all.
 */
#include "desktop_window.h"

#include <QGuiApplication>
#include <QWindow>
#include <array>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace {

xcb_atom_t InternAtom(xcb_connection_t* connection, const char* name) {
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name);
    // A failed lookup gives a null reply and so XCB_ATOM_NONE; a reply is allocated by xcb with
    // malloc and is freed here.
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    if (!reply) {
        return XCB_ATOM_NONE;
    }
    const xcb_atom_t atom = reply->atom;
    std::free(reply);
    return atom;
}

} // namespace

void KeepOutOfTaskbarAndPager(QWindow* window) {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !window) {
        return;
    }
    xcb_connection_t* connection = x11->connection();
    if (!connection) { // the offscreen platform answers as X11 without a connection
        return;
    }
    // winId() creates the native window if it does not exist yet, so the id is usable here.
    const auto windowId = static_cast<xcb_window_t>(window->winId());
    // Before the window is mapped the states go straight into _NET_WM_STATE; Qt keeps states it
    // did not set itself when it adds its own at show time.
    const std::array<xcb_atom_t, 2> states = {InternAtom(connection, "_NET_WM_STATE_SKIP_TASKBAR"),
                                              InternAtom(connection, "_NET_WM_STATE_SKIP_PAGER")};
    // Append mode adds the two atoms after any states already stored instead of replacing them.
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, windowId,
                        InternAtom(connection, "_NET_WM_STATE"), XCB_ATOM_ATOM, 32,
                        static_cast<uint32_t>(states.size()), states.data());
    // Flushed at once so the property reaches the server before the window is first mapped.
    xcb_flush(connection);
}

bool DisplayAvailable() {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    // Any explicitly chosen platform other than xcb, such as wayland or offscreen, counts as able
    // to show windows without any check.
    if (!platform.isEmpty() && !platform.startsWith("xcb")) {
        return true;
    }
    // With no platform chosen, a non-empty WAYLAND_DISPLAY counts as a display even when DISPLAY
    // is unset.
    if (platform.isEmpty() && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        return true;
    }
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        return false;
    }
    // xcb_connect returns a connection object even on failure, so the result is tested with
    // xcb_connection_has_error and disconnected in every case.
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool reachable = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return reachable;
}
