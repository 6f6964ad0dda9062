/*
 * Gathers screen, wallpaper, desktop-manager and stacking changes into three signals. Screen
 * changes come from Qt's screen signals. The rest come from X events seen by the native event
 * filter, once the root window reports property changes and each desktop manager window has a
 * damage object. Announce coalesces backdrop changes, so a burst yields one BackdropChanged once
 * the event loop is free.
 */
#include "desktop_changes.h"

#include "desktop_manager.h"
#include "x11_connection.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <cstdlib>
#include <xcb/damage.h>

DesktopChanges::DesktopChanges(QObject* parent) : QObject(parent) {
    // Only a QGuiApplication has screens; otherwise screen changes are not followed.
    if (auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        for (QScreen* screen : QGuiApplication::screens()) {
            WatchScreen(screen);
        }
        connect(application, &QGuiApplication::screenAdded, this, [this](QScreen* screen) {
            WatchScreen(screen);
            emit ScreensChanged();
            Announce();
        });
        connect(application, &QGuiApplication::screenRemoved, this, [this] {
            emit ScreensChanged();
            Announce();
        });
    }
    xcb_connection_t* connection = X11Connection();
    // Outside X11 only the screen signals work: the atoms stay 0 and no filter is installed.
    if (connection == nullptr) {
        return;
    }
    root_ = X11RootWindow();
    wallpaperAtom_ = InternAtom(connection, "_XROOTPMAP_ID");
    setrootAtom_ = InternAtom(connection, "ESETROOT_PMAP_ID");
    clientListAtom_ = InternAtom(connection, "_NET_CLIENT_LIST");
    stackingAtom_ = InternAtom(connection, "_NET_CLIENT_LIST_STACKING");
    // Damage 1.1 is asked for; with no reply damageEvent_ stays 0 and desktop-manager repaints are
    // not reported.
    const XcbReply<xcb_damage_query_version_reply_t> damage(xcb_damage_query_version_reply(
        connection, xcb_damage_query_version(connection, 1, 1), nullptr));
    if (damage) {
        damageEvent_ = xcb_get_extension_data(connection, &xcb_damage_id)->first_event;
    }
    // Event masks are per client: add property changes to what Qt already asked of the root.
    const XcbReply<xcb_get_window_attributes_reply_t> attributes(xcb_get_window_attributes_reply(
        connection, xcb_get_window_attributes(connection, root_), nullptr));
    const uint32_t mask =
        (attributes ? attributes->your_event_mask : 0) | XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(connection, root_, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);
    QCoreApplication::instance()->installNativeEventFilter(this);
    // Picks up desktop managers already present before any client-list change arrives.
    WatchDesktopManagers();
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
    const uint8_t type = event->response_type & 0x7f;
    if (damageEvent_ != 0 && type == damageEvent_ + XCB_DAMAGE_NOTIFY) {
        const auto* damage = static_cast<const xcb_damage_notify_event_t*>(message);
        // Reported once until taken back: the next repaint reports again.
        xcb_damage_subtract(X11Connection(), damage->damage, XCB_NONE, XCB_NONE);
        xcb_flush(X11Connection());
        Announce();
        return false;
    }
    if (type != XCB_PROPERTY_NOTIFY) {
        return false;
    }
    const auto* property = static_cast<const xcb_property_notify_event_t*>(message);
    // Only the root window's properties matter; property changes of other windows pass through
    // untouched.
    if (property->window != root_) {
        return false;
    }
    if (property->atom == wallpaperAtom_ || property->atom == setrootAtom_) {
        Announce();
    } else if (property->atom == clientListAtom_) {
        // A new or vanished client may be a desktop manager, so the list is checked again.
        WatchDesktopManagers();
    } else if (property->atom == stackingAtom_) {
        emit StackingChanged();
    }
    return false; // Qt still sees every event
}

void DesktopChanges::WatchScreen(QScreen* screen) {
    connect(screen, &QScreen::geometryChanged, this, [this] {
        emit ScreensChanged();
        Announce();
    });
}

void DesktopChanges::WatchDesktopManagers() {
    const QList<xcb_window_t> managers = DesktopManagerWindows();
    // A size difference alone catches a manager that went away, since the loop below only sees new
    // ones.
    bool changed = managers.size() != watchedManagers_.size();
    for (const xcb_window_t manager : managers) {
        if (watchedManagers_.contains(manager)) {
            continue;
        }
        changed = true;
        // Only a manager not already in watchedManagers_ gets here, so each one gets a single
        // damage object.
        KeepPictureOffScreen(manager);
        if (damageEvent_ != 0) {
            xcb_connection_t* connection = X11Connection();
            xcb_damage_create(connection, xcb_generate_id(connection), manager,
                              XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
            xcb_flush(connection);
        }
    }
    // Replacing the list drops managers that are gone, so one that returns later gets a damage
    // object again.
    watchedManagers_ = managers;
    if (changed) {
        emit StackingChanged();
        Announce();
    }
}

void DesktopChanges::Announce() {
    // For example, a wallpaper setter writes _XROOTPMAP_ID, then ESETROOT_PMAP_ID. The first call
    // schedules the timer, and the second finds announcing_ set and returns, giving one
    // BackdropChanged.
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
