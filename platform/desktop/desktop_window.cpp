#include "desktop_window.h"

#include "desktop_log.h"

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
    const auto windowId = static_cast<xcb_window_t>(window->winId());
    // Before the window is mapped the states go straight into _NET_WM_STATE; Qt keeps states it
    // did not set itself when it adds its own at show time.
    const std::array<xcb_atom_t, 2> states = {InternAtom(connection, "_NET_WM_STATE_SKIP_TASKBAR"),
                                              InternAtom(connection, "_NET_WM_STATE_SKIP_PAGER")};
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, windowId,
                        InternAtom(connection, "_NET_WM_STATE"), XCB_ATOM_ATOM, 32,
                        static_cast<uint32_t>(states.size()), states.data());
    xcb_flush(connection);
}

bool DisplayNamed() {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && !platform.startsWith("xcb")) {
        return true;
    }
    return !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("DISPLAY");
}

namespace {

QtMessageHandler g_previousHandler = nullptr;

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

DisplayFailureGuard::DisplayFailureGuard() {
    g_previousHandler = qInstallMessageHandler(OnStartupMessage);
}

DisplayFailureGuard::~DisplayFailureGuard() {
    qInstallMessageHandler(g_previousHandler);
}
