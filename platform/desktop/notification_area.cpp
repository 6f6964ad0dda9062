/*
 * Serves notification-icon requests through a function pointer held in an atomic, so tests can
 * swap it. DesktopNotificationArea parses the record, checks the thread and dispatches to one
 * function-local NotificationArea. That object maps (hWnd, uID) to a QSystemTrayIcon parented to
 * the icon's window. Destroying a tray, whether by Delete or with its window, erases its entry
 * through the destroyed signal. A tray's activation becomes the record's callback message, posted
 * to hWnd.
 */
#include "notification_area.h"

#include "ansi_code_page.h"
#include "desktop_log.h"
#include "icon_record.h"
#include "window_handles.h"
#include "window_messages.h"

#include <QApplication>
#include <QPixmap>
#include <QSystemTrayIcon>
#include <QThread>
#include <QWidget>
#include <atomic>
#include <map>
#include <optional>
#include <utility>

namespace {

using IconKey = std::pair<quint32, quint32>; // (hWnd, uID)

struct ShownIcon {
    // A child of the icon's window: it goes with the window, and before the application.
    QSystemTrayIcon* tray = nullptr;
    // Until it is set, Report posts nothing for this icon.
    std::optional<quint32> callbackMessage; // none until a record names one
};

// The mouse message that a tray's activation stands for.
std::optional<quint32> MouseMessageOf(QSystemTrayIcon::ActivationReason reason) {
    // Unknown maps to no message, so Report posts nothing for it.
    switch (reason) {
    case QSystemTrayIcon::Context:
        return WM_RBUTTONDOWN;
    case QSystemTrayIcon::Trigger:
        return WM_LBUTTONDOWN;
    case QSystemTrayIcon::DoubleClick:
        return WM_LBUTTONDBLCLK;
    case QSystemTrayIcon::MiddleClick:
        return WM_MBUTTONDOWN;
    case QSystemTrayIcon::Unknown:
        break;
    }
    return std::nullopt;
}

// A tray shows nothing at all, and warns, for a null icon; an icon without an image still has
// its place in the notification area, as an empty square that can be clicked.
QIcon ImageOf(quint32 iconHandle) {
    // The icon is looked up from the handle; a null result is replaced by a 16x16 transparent
    // square.
    QIcon icon = IconOfHandle(iconHandle);
    if (icon.isNull()) {
        QPixmap empty(16, 16);
        empty.fill(Qt::transparent);
        icon = QIcon(empty);
    }
    return icon;
}

QString TooltipOf(const QByteArray& szTip) {
    // The text runs up to the first NUL; with no NUL, all of szTip is used.
    const qsizetype end = szTip.indexOf('\0');
    return FromAnsiCodePage(end < 0 ? QByteArrayView(szTip) : QByteArrayView(szTip).first(end));
}

class NotificationArea {
public:
    // A window handle that names no widget, or a key already present, is refused before anything
    // is created. The destroyed connection is made first, so the entry goes whenever the tray is
    // deleted. Activation uses the tray as its context, so that connection ends with the tray.
    bool Add(const IconRecordFields& data) {
        const IconKey key{data.hWnd, data.uID};
        QWidget* window = WindowOfHandle(data.hWnd);
        if (window == nullptr || icons_.count(key) != 0) {
            return false;
        }
        auto* tray = new QSystemTrayIcon(window);
        QObject::connect(tray, &QObject::destroyed, [this, key] { icons_.erase(key); });
        QObject::connect(
            tray, &QSystemTrayIcon::activated, tray,
            [this, key](QSystemTrayIcon::ActivationReason reason) { Report(key, reason); });
        ShownIcon& shown = icons_[key];
        shown.tray = tray;
        // Without NIF_ICON, Take sets no image, so the empty square is set here, before show.
        if ((data.uFlags & NIF_ICON) == 0) {
            tray->setIcon(ImageOf(0));
        }
        Take(shown, data);
        tray->show();
        SayWhenThereIsNoArea();
        return true;
    }

    // Only the fields named by uFlags change; everything else stays as it was.
    bool Modify(const IconRecordFields& data) {
        const auto found = icons_.find({data.hWnd, data.uID});
        if (found == icons_.end()) {
            return false;
        }
        Take(found->second, data);
        return true;
    }

    bool Delete(const IconRecordFields& data) {
        const auto found = icons_.find({data.hWnd, data.uID});
        if (found == icons_.end()) {
            return false;
        }
        delete found->second.tray; // takes its entry with it
        return true;
    }

    QSystemTrayIcon* Find(const IconKey& key) const {
        const auto found = icons_.find(key);
        return found == icons_.end() ? nullptr : found->second.tray;
    }

private:
    // Each flag is applied on its own. With uFlags NIF_MESSAGE | NIF_TIP (5), the callback message
    // and the tooltip are updated and the image is kept.
    static void Take(ShownIcon& shown, const IconRecordFields& data) {
        if ((data.uFlags & NIF_MESSAGE) != 0) {
            shown.callbackMessage = data.uCallbackMessage;
        }
        if ((data.uFlags & NIF_ICON) != 0) {
            shown.tray->setIcon(ImageOf(data.hIcon));
        }
        if ((data.uFlags & NIF_TIP) != 0) {
            shown.tray->setToolTip(TooltipOf(data.szTip));
        }
    }

    // Posts to hWnd the callback message, with wParam uID and lParam the mouse message. A right
    // click on key (7, 3) whose callback is M posts (7, M, 3, WM_RBUTTONDOWN).
    void Report(const IconKey& key, QSystemTrayIcon::ActivationReason reason) const {
        const auto found = icons_.find(key);
        const std::optional<quint32> mouseMessage = MouseMessageOf(reason);
        if (found == icons_.end() || !found->second.callbackMessage || !mouseMessage) {
            return;
        }
        PostWindowMessage(key.first, *found->second.callbackMessage, key.second, *mouseMessage);
    }

    // The check runs after every add, but the warning is given at most once per area.
    void SayWhenThereIsNoArea() {
        if (!noAreaSaid_ && !NotificationAreaAvailable()) {
            noAreaSaid_ = true;
            qCWarning(lcDesktop, "this desktop has no notification area: its icons show when one "
                                 "appears");
        }
    }

    std::map<IconKey, ShownIcon> icons_;
    bool noAreaSaid_ = false;
};

// Created on first use and shared by every request and lookup.
NotificationArea& Area() {
    static NotificationArea area;
    return area;
}

// The trays are parented to widgets, so a QApplication is required. Requests are served only on
// its thread.
bool OnUserInterfaceThread() {
    const QCoreApplication* application = QCoreApplication::instance();
    if (qobject_cast<const QApplication*>(application) == nullptr) {
        qCWarning(lcDesktop, "the notification area needs a QApplication");
        return false;
    }
    if (QThread::currentThread() != application->thread()) {
        qCWarning(lcDesktop, "the notification area is called from a thread other than the "
                             "user interface's");
        return false;
    }
    return true;
}

bool DesktopNotificationArea(quint32 message, QByteArrayView bytes) {
    const std::optional<IconRecordFields> data = ReadIconRecord(bytes);
    // Parsing, the cbSize check and the thread check all happen before any dispatch.
    if (!data || data->cbSize != kIconRecordSize || !OnUserInterfaceThread()) {
        return false;
    }
    switch (message) {
    case NIM_ADD:
        return Area().Add(*data);
    case NIM_MODIFY:
        return Area().Modify(*data);
    case NIM_DELETE:
        return Area().Delete(*data);
    default:
        return false;
    }
}

// The atomic lets a replacement and a call each happen as a single load or exchange.
std::atomic<NotificationAreaCall> currentCall{&DesktopNotificationArea};

} // namespace

bool NotificationAreaRequest(quint32 message, QByteArrayView data) {
    return currentCall.load()(message, data);
}

// qobject_cast gives null when there is no application or it is only a QCoreApplication.
bool NotificationAreaAvailable() {
    return qobject_cast<const QGuiApplication*>(QCoreApplication::instance()) != nullptr &&
           QSystemTrayIcon::isSystemTrayAvailable();
}

QSystemTrayIcon* NotifyIconOf(quint32 window, quint32 id) {
    return Area().Find({window, id});
}

// Returns the call that was replaced so the caller can restore it.
NotificationAreaCall ReplaceNotificationAreaCall(NotificationAreaCall replacement) {
    return currentCall.exchange(replacement);
}
