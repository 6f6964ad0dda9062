/*
 * Helps a window act as part of the desktop by writing EWMH properties and sending requests to the
 * window manager over the shared XCB connection. Without a connection, each call does nothing,
 * except HasKeyboard, which falls back to Qt's view. DisplayFailureGuard swaps Qt's message
 * handler for as long as it lives. It keeps the previous handler in one file-level variable, which
 * OnStartupMessage forwards to and the destructor puts back.
 */
#include "desktop_window.h"

#include "desktop_log.h"
#include "x11_connection.h"

#include <QGuiApplication>
#include <QWindow>
#include <array>
#include <cstdlib>
#include <cstring>

// winId() creates the native window if it is missing. The type and the workspace are replaced, the
// states are appended, and the flush sends all three to the server before Qt maps the window.
void MakePartOfTheDesktop(QWindow* window) {
    xcb_connection_t* connection = X11Connection();
    if (connection == nullptr || window == nullptr) {
        return;
    }
    const auto windowId = static_cast<xcb_window_t>(window->winId());
    // Before the window is mapped these go straight into its properties; Qt keeps states it
    // did not set itself when it adds its own at show time.
    const xcb_atom_t type = InternAtom(connection, "_NET_WM_WINDOW_TYPE_DESKTOP");
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, windowId,
                        InternAtom(connection, "_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM, 32, 1, &type);
    const std::array<xcb_atom_t, 3> states = {InternAtom(connection, "_NET_WM_STATE_SKIP_TASKBAR"),
                                              InternAtom(connection, "_NET_WM_STATE_SKIP_PAGER"),
                                              InternAtom(connection, "_NET_WM_STATE_STICKY")};
    // Appending keeps any states already on the window.
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, windowId,
                        InternAtom(connection, "_NET_WM_STATE"), XCB_ATOM_ATOM, 32,
                        static_cast<uint32_t>(states.size()), states.data());
    // EWMH defines 0xFFFFFFFF as "all desktops".
    const uint32_t everyWorkspace = 0xFFFFFFFF;
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, windowId,
                        InternAtom(connection, "_NET_WM_DESKTOP"), XCB_ATOM_CARDINAL, 32, 1,
                        &everyWorkspace);
    xcb_flush(connection);
}

void AskForKeyboard(QWindow* window) {
    xcb_connection_t* connection = X11Connection();
    if (connection == nullptr || window == nullptr) {
        return;
    }
    // The request carries XCB_CURRENT_TIME and no currently active window.
    AskWindowManager(connection, static_cast<xcb_window_t>(window->winId()), "_NET_ACTIVE_WINDOW",
                     XCB_CURRENT_TIME, XCB_WINDOW_NONE);
    xcb_flush(connection);
}

bool HasKeyboard(QWindow* window) {
    if (window == nullptr) {
        return false;
    }
    xcb_connection_t* connection = X11Connection();
    if (connection == nullptr) {
        return window->isActive();
    }
    const XcbReply<xcb_get_input_focus_reply_t> focus(
        xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    // Compares the server's focus window with this window's id exactly. A failed reply counts as
    // not having the keyboard.
    return focus && focus->focus == static_cast<xcb_window_t>(window->winId());
}

bool DisplayNamed() {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    // A platform such as "wayland" or "offscreen" counts as a named display by itself. An empty
    // value, or one starting with "xcb", falls through to the environment variables.
    if (!platform.isEmpty() && !platform.startsWith("xcb")) {
        return true;
    }
    return !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("DISPLAY");
}

namespace {

// Holds the handler the guard replaced: every message goes on to it, and the destructor reinstalls
// it.
QtMessageHandler g_previousHandler = nullptr;

// Any fatal message while the guard lives is logged as a critical line under the desktop category,
// naming DISPLAY. The program then leaves through std::_Exit(1), which skips exit handlers and the
// abort a fatal message would bring. The 7 is the length of "qt.qpa.".
void OnStartupMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtFatalMsg) {
        const QMessageLogContext ours(context.file, context.line, context.function,
                                      lcDesktop().categoryName());
        g_previousHandler(QtCriticalMsg, ours,
                          QStringLiteral("cannot open the display \"%1\"")
                              .arg(QString::fromLocal8Bit(qgetenv("DISPLAY"))));
        std::_Exit(1);
    }
    // The platform plugin's own account of the failure; the line above says it once.
    if (context.category && std::strncmp(context.category, "qt.qpa.", 7) == 0 &&
        type >= QtWarningMsg) {
        return;
    }
    g_previousHandler(type, context, message);
}

} // namespace

// qInstallMessageHandler returns the handler it displaces, and that handler is kept for forwarding
// and restoring.
DisplayFailureGuard::DisplayFailureGuard() {
    g_previousHandler = qInstallMessageHandler(OnStartupMessage);
}

DisplayFailureGuard::~DisplayFailureGuard() {
    qInstallMessageHandler(g_previousHandler);
}
