/*
 * Gives the desktop layer raw XCB access through Qt's X connection. X11Connection and
 * X11RootWindow find the connection and its root, returning nullptr or XCB_WINDOW_NONE outside
 * X11. InternAtom caches atoms per connection and batches the names it knows into one round of
 * requests. PropertyValues reads 32-bit property lists, and AskWindowManager sends a client
 * message to the root.
 */
#include "x11_connection.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QHash>

xcb_connection_t* X11Connection() {
    // qGuiApp is null without a QGuiApplication, and nativeInterface gives null on a platform that
    // is not X11.
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    // The offscreen platform answers as X11 without a connection.
    return x11 ? x11->connection() : nullptr;
}

xcb_window_t X11RootWindow() {
    xcb_connection_t* connection = X11Connection();
    if (connection == nullptr) {
        return XCB_WINDOW_NONE;
    }
    // The root of the setup's first screen is used, and AskWindowManager sends to it.
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    return screen != nullptr ? screen->root : xcb_window_t{XCB_WINDOW_NONE};
}

namespace {

// The names the desktop layer asks for: the first lookup asks for all of them at once, one wait
// for the server instead of one a name, most of them while the calendar starts.
constexpr const char* kNamesAskedFor[] = {
    "_NET_WM_WINDOW_TYPE",
    "_NET_WM_WINDOW_TYPE_DESKTOP",
    "_NET_WM_STATE",
    "_NET_WM_STATE_SKIP_TASKBAR",
    "_NET_WM_STATE_SKIP_PAGER",
    "_NET_WM_STATE_STICKY",
    "_NET_WM_DESKTOP",
    "_XROOTPMAP_ID",
    "ESETROOT_PMAP_ID",
    "_NET_CLIENT_LIST",
    "_NET_CLIENT_LIST_STACKING",
    "_NET_SUPPORTED",
    "_NET_RESTACK_WINDOW",
    "_NET_ACTIVE_WINDOW",
};

} // namespace

xcb_atom_t InternAtom(xcb_connection_t* connection, const char* name) {
    // An atom lasts as long as the server, and each lookup is a round trip to it: every name
    // is asked for once per connection.
    static xcb_connection_t* askedOf = nullptr;
    static QHash<QByteArray, xcb_atom_t> known;
    // The cache belongs to one connection; a different connection empties it, as atoms from one
    // server mean nothing on another.
    if (connection != askedOf) {
        known.clear();
        askedOf = connection;
    }
    const QByteArray key(name);
    if (const auto found = known.constFind(key); found != known.cend()) {
        return *found;
    }
    // The name asked for comes first, followed by every name of kNamesAskedFor not yet known, so
    // later lookups of those names are answered from the cache.
    QList<QByteArray> names{key};
    for (const char* other : kNamesAskedFor) {
        if (!known.contains(other) && key != other) {
            names.append(other);
        }
    }
    QList<xcb_intern_atom_cookie_t> cookies;
    cookies.reserve(names.size());
    for (const QByteArray& each : names) {
        // All requests are sent before any reply is read, so the batch waits on the server once
        // rather than once per name.
        cookies.append(
            xcb_intern_atom(connection, 0, static_cast<uint16_t>(each.size()), each.constData()));
    }
    for (qsizetype i = 0; i < names.size(); ++i) {
        const XcbReply<xcb_intern_atom_reply_t> reply(
            xcb_intern_atom_reply(connection, cookies.at(i), nullptr));
        // A failed reply leaves its name out of the cache, so that name is asked for again at its
        // next lookup; this lookup then returns XCB_ATOM_NONE.
        if (reply) {
            known.insert(names.at(i), reply->atom);
        }
    }
    return known.value(key, XCB_ATOM_NONE);
}

QList<uint32_t> PropertyValues(xcb_connection_t* connection, xcb_window_t window,
                               xcb_atom_t property, xcb_atom_t type) {
    // The length is counted in 32-bit units, so at most 4096 values are read and a longer property
    // is cut there.
    constexpr uint32_t kLongestList = 4096;
    const XcbReply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, property, type, 0, kLongestList),
        nullptr));
    QList<uint32_t> values;
    // No reply, a missing property (format 0) and a property held in 8- or 16-bit units all give
    // the empty list.
    if (!reply || reply->format != 32) {
        return values;
    }
    const auto* data = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
    // The value length is in bytes, so dividing by 4 gives the number of 32-bit values.
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    values.reserve(count);
    for (int i = 0; i < count; ++i) {
        values.append(data[i]);
    }
    return values;
}

void AskWindowManager(xcb_connection_t* connection, xcb_window_t window, const char* message,
                      uint32_t first, uint32_t second) {
    // The first data word is the source indication; per the header, 2 marks the request as coming
    // from a pager.
    constexpr uint32_t kFromPager = 2;
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = InternAtom(connection, message);
    event.data.data32[0] = kFromPager;
    event.data.data32[1] = first;
    event.data.data32[2] = second;
    // The message goes to the root with both substructure masks and no propagation, and it is not
    // flushed here.
    xcb_send_event(connection, 0, X11RootWindow(),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&event));
}
