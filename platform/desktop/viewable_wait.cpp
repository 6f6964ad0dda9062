#include "viewable_wait.h"

#include "desktop_log.h"
#include "x11_connection.h"

#include <QDeadlineTimer>
#include <QList>
#include <poll.h>

namespace {

// The listening connection, made at the first wait and kept: one connect per process.
xcb_connection_t* ListeningConnection() {
    struct Owned {
        xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
        ~Owned() { xcb_disconnect(connection); }
    };
    static const Owned owned;
    if (xcb_connection_has_error(owned.connection) != 0) {
        return nullptr;
    }
    return owned.connection;
}

// The window's ancestor that is a child of the root: the window manager's frame, or the window
// itself when nothing reparented it.
xcb_window_t TopLevelOf(xcb_connection_t* connection, xcb_window_t window) {
    for (int depth = 0; depth < 16; ++depth) {
        const XcbReply<xcb_query_tree_reply_t> tree(
            xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr));
        if (!tree || tree->parent == tree->root || tree->parent == XCB_WINDOW_NONE) {
            return window;
        }
        window = tree->parent;
    }
    return window;
}

bool IsViewable(xcb_connection_t* connection, xcb_window_t window) {
    const XcbReply<xcb_get_window_attributes_reply_t> attributes(xcb_get_window_attributes_reply(
        connection, xcb_get_window_attributes(connection, window), nullptr));
    return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
}

void SelectStructureEvents(xcb_connection_t* connection, xcb_window_t window, bool on) {
    const uint32_t mask = on ? XCB_EVENT_MASK_STRUCTURE_NOTIFY : XCB_EVENT_MASK_NO_EVENT;
    xcb_change_window_attributes(connection, window, XCB_CW_EVENT_MASK, &mask);
}

// Blocks until the connection has an event or the deadline passes; the event, or nothing.
XcbReply<xcb_generic_event_t> NextEvent(xcb_connection_t* connection,
                                        const QDeadlineTimer& deadline) {
    for (;;) {
        if (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            return XcbReply<xcb_generic_event_t>(event);
        }
        const qint64 left = deadline.remainingTime();
        if (left <= 0 || xcb_connection_has_error(connection) != 0) {
            return nullptr;
        }
        pollfd descriptor{xcb_get_file_descriptor(connection), POLLIN, 0};
        if (poll(&descriptor, 1, static_cast<int>(left)) <= 0) {
            return nullptr;
        }
    }
}

} // namespace

bool WaitForViewable(xcb_window_t window, bool viewable, int boundMs) {
    xcb_connection_t* connection = ListeningConnection();
    if (connection == nullptr) {
        qCWarning(lcDesktop, "no X connection to wait for a window with");
        return false;
    }
    const QDeadlineTimer deadline(boundMs);
    // Listening first, then looking, so that no change falls between the two. A frame the
    // window manager puts around the window later is listened to once it is seen.
    QList<xcb_window_t> heard;
    const auto listen = [&](xcb_window_t which) {
        if (!heard.contains(which)) {
            heard.append(which);
            SelectStructureEvents(connection, which, true);
        }
    };
    const auto reached = [&] {
        const xcb_window_t topLevel = TopLevelOf(connection, window);
        listen(window);
        listen(topLevel);
        return IsViewable(connection, viewable ? window : topLevel) == viewable;
    };
    bool done = reached();
    while (!done) {
        const XcbReply<xcb_generic_event_t> event = NextEvent(connection, deadline);
        if (!event) {
            break;
        }
        // A map, an unmap or a reparent of one of them: look again; anything else is no news.
        const uint8_t type = event->response_type & 0x7f;
        if (type == XCB_MAP_NOTIFY || type == XCB_UNMAP_NOTIFY || type == XCB_REPARENT_NOTIFY ||
            type == XCB_DESTROY_NOTIFY) {
            done = reached();
        }
    }
    for (const xcb_window_t which : heard) {
        SelectStructureEvents(connection, which, false);
    }
    // The unlistening done, whatever was said meanwhile is dropped with the reply's round trip.
    const XcbReply<xcb_get_input_focus_reply_t> sync(
        xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    while (const XcbReply<xcb_generic_event_t> stale{xcb_poll_for_event(connection)}) {
    }
    return done;
}
