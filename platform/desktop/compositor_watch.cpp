#include "compositor_watch.h"

#include "desktop_log.h"
#include "x11_connection.h"

#include <QCoreApplication>
#include <cstdlib>
#include <string>
#include <xcb/xfixes.h>

namespace {

// The screen the display name chooses, as the platform's own connection does (":0.1" is 1).
int DefaultScreenNumber() {
    int screen = 0;
    char* host = nullptr;
    int display = 0;
    if (xcb_parse_display(nullptr, &host, &display, &screen) != 0) {
        const std::unique_ptr<char, XcbFree> hostName(host); // only the screen is wanted
        return screen;
    }
    return 0;
}

bool SelectionHasOwner(xcb_connection_t* connection, xcb_atom_t selection) {
    const XcbReply<xcb_get_selection_owner_reply_t> reply(xcb_get_selection_owner_reply(
        connection, xcb_get_selection_owner(connection, selection), nullptr));
    return reply && reply->owner != XCB_WINDOW_NONE;
}

// Asks the X server to report every change of the selection's owner; the first event number
// of those reports, or 0 when the server has no XFixes.
quint8 FollowSelectionOwner(xcb_connection_t* connection, xcb_atom_t selection) {
    const xcb_query_extension_reply_t* xfixes = xcb_get_extension_data(connection, &xcb_xfixes_id);
    if (xfixes == nullptr || !xfixes->present) {
        return 0;
    }
    // A client must say which version it speaks before its first request of the extension.
    const XcbReply<xcb_xfixes_query_version_reply_t> version(xcb_xfixes_query_version_reply(
        connection, xcb_xfixes_query_version(connection, XCB_XFIXES_MAJOR_VERSION, 0), nullptr));
    xcb_xfixes_select_selection_input(connection, X11RootWindow(), selection,
                                      XCB_XFIXES_SELECTION_EVENT_MASK_SET_SELECTION_OWNER |
                                          XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_WINDOW_DESTROY |
                                          XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_CLIENT_CLOSE);
    xcb_flush(connection);
    return static_cast<quint8>(xfixes->first_event + XCB_XFIXES_SELECTION_NOTIFY);
}

} // namespace

CompositorWatch::CompositorWatch(QObject* parent) : QObject(parent) {
    xcb_connection_t* connection = X11Connection();
    if (connection == nullptr) {
        return;
    }
    const std::string name = "_NET_WM_CM_S" + std::to_string(DefaultScreenNumber());
    selection_ = InternAtom(connection, name.c_str());
    selectionNotifyEvent_ = FollowSelectionOwner(connection, selection_);
    running_ = SelectionHasOwner(connection, selection_);
    if (selectionNotifyEvent_ == 0) {
        qCWarning(lcDesktop, "the X server cannot report a compositing manager that starts or "
                             "stops later (no XFixes): keeping what runs now");
        return;
    }
    QCoreApplication::instance()->installNativeEventFilter(this);
}

CompositorWatch::~CompositorWatch() {
    if (QCoreApplication::instance() != nullptr) {
        QCoreApplication::instance()->removeNativeEventFilter(this);
    }
}

bool CompositorWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t" || message == nullptr) {
        return false;
    }
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != selectionNotifyEvent_) {
        return false;
    }
    const auto* notify = static_cast<const xcb_xfixes_selection_notify_event_t*>(message);
    if (notify->selection != selection_) {
        return false;
    }
    const bool running = notify->owner != XCB_WINDOW_NONE;
    if (running != running_) {
        running_ = running;
        emit RunningChanged(running_);
    }
    return false; // the platform follows the same selection for its own needs
}
