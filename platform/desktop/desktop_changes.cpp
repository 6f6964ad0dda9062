#include "desktop_changes.h"

#include "x11_connection.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <cstdlib>

DesktopChanges::DesktopChanges(QObject* parent) : QObject(parent) {
    if (auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        for (QScreen* screen : QGuiApplication::screens()) {
            WatchScreen(screen);
        }
        connect(application, &QGuiApplication::screenAdded, this, [this](QScreen* screen) {
            WatchScreen(screen);
            Announce();
        });
    }
    xcb_connection_t* connection = X11Connection();
    if (connection == nullptr) {
        return;
    }
    root_ = X11RootWindow();
    wallpaperAtom_ = InternAtom(connection, "_XROOTPMAP_ID");
    setrootAtom_ = InternAtom(connection, "ESETROOT_PMAP_ID");
    // Event masks are per client: add property changes to what Qt already asked of the root.
    xcb_get_window_attributes_reply_t* attributes = xcb_get_window_attributes_reply(
        connection, xcb_get_window_attributes(connection, root_), nullptr);
    const uint32_t mask =
        (attributes ? attributes->your_event_mask : 0) | XCB_EVENT_MASK_PROPERTY_CHANGE;
    std::free(attributes);
    xcb_change_window_attributes(connection, root_, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);
    QCoreApplication::instance()->installNativeEventFilter(this);
}

DesktopChanges::~DesktopChanges() {
    if (QCoreApplication::instance() != nullptr) {
        QCoreApplication::instance()->removeNativeEventFilter(this);
    }
}

bool DesktopChanges::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t" || message == nullptr) {
        return false;
    }
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) {
        return false;
    }
    const auto* property = static_cast<const xcb_property_notify_event_t*>(message);
    if (property->window == root_ &&
        (property->atom == wallpaperAtom_ || property->atom == setrootAtom_)) {
        Announce();
    }
    return false; // Qt still sees every event
}

void DesktopChanges::WatchScreen(QScreen* screen) {
    connect(screen, &QScreen::geometryChanged, this, &DesktopChanges::Announce);
}

void DesktopChanges::Announce() {
    if (announcing_) {
        return;
    }
    announcing_ = true;
    // After the event loop has taken the rest of the burst.
    QTimer::singleShot(0, this, [this] {
        announcing_ = false;
        emit BackdropChanged();
    });
}
