#include "x11_connection.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QHash>

xcb_connection_t* X11Connection() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    // The offscreen platform answers as X11 without a connection.
    return x11 ? x11->connection() : nullptr;
}

xcb_window_t X11RootWindow() {
    xcb_connection_t* connection = X11Connection();
    if (connection == nullptr) {
        return XCB_WINDOW_NONE;
    }
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    return screen != nullptr ? screen->root : xcb_window_t{XCB_WINDOW_NONE};
}

xcb_atom_t InternAtom(xcb_connection_t* connection, const char* name) {
    // An atom lasts as long as the server, and each lookup is a round trip to it: every name
    // is asked for once per connection.
    static xcb_connection_t* askedOf = nullptr;
    static QHash<QByteArray, xcb_atom_t> known;
    if (connection != askedOf) {
        known.clear();
        askedOf = connection;
    }
    const QByteArray key(name);
    if (const auto found = known.constFind(key); found != known.cend()) {
        return *found;
    }
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<uint16_t>(key.size()), name);
    const XcbReply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection, cookie, nullptr));
    if (!reply) {
        return XCB_ATOM_NONE;
    }
    known.insert(key, reply->atom);
    return reply->atom;
}

QList<uint32_t> PropertyValues(xcb_connection_t* connection, xcb_window_t window,
                               xcb_atom_t property, xcb_atom_t type) {
    constexpr uint32_t kLongestList = 4096;
    const XcbReply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, property, type, 0, kLongestList),
        nullptr));
    QList<uint32_t> values;
    if (!reply || reply->format != 32) {
        return values;
    }
    const auto* data = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    values.reserve(count);
    for (int i = 0; i < count; ++i) {
        values.append(data[i]);
    }
    return values;
}

void AskWindowManager(xcb_connection_t* connection, xcb_window_t window, const char* message,
                      uint32_t first, uint32_t second) {
    constexpr uint32_t kFromPager = 2;
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = InternAtom(connection, message);
    event.data.data32[0] = kFromPager;
    event.data.data32[1] = first;
    event.data.data32[2] = second;
    xcb_send_event(connection, 0, X11RootWindow(),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&event));
}
