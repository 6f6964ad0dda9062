/*
 * Drives the tray library's object. PutUp creates it by class id and calls SetIcon by name, noting
 * whether the menu must open on the window instead. Release calls ReleaseIcon, and TakeDown also
 * deletes the object. IsIconRightPress decodes the shell's message from a mouse press.
 */
#include "tray_icon_client.h"

#include "component/component_activation.h"
#include "component/dispatch.h"
#include "notification_area.h"
#include "round_half_even.h"
#include "window_handles.h"
#include "window_log.h"
#include "window_messages.h"

#include <QWidget>

namespace {

// clsTrelvo of the tray library (ProgID "Trelvo.clsTrelvo"), created by its class id.
const QString kTrayIconClass = QStringLiteral("{cf6b2ed8-e182-486c-8ab5-70f39f688cda}");
const QString kTrayTip = QStringLiteral("VantuPelnor");

constexpr int kMiddleButton = 4;

} // namespace

TrayIconClient::TrayIconClient(QObject* parent) : QObject(parent) {}

TrayIconClient::~TrayIconClient() {
    delete object_;
}

void TrayIconClient::PutUp(QWidget& window) {
    // Every command stays reachable where no icon can show.
    menuOnWindow_ = !NotificationAreaAvailable();
    // When creation fails, object_ stays null, so Release and TakeDown later do nothing.
    const Activation made = CreateObject(kTrayIconClass, this);
    if (made.object == nullptr) {
        qCWarning(lcWindow, "no tray icon: %s", qUtf8Printable(made.error));
        menuOnWindow_ = true;
        return;
    }
    object_ = made.object;
    QVariantList arguments{WindowHandleOf(&window), IconHandleOf(window.windowIcon()), kTrayTip};
    const DispatchResult set = InvokeMethod(*object_, QStringLiteral("SetIcon"), arguments);
    if (!set.ok) {
        qCWarning(lcWindow, "no tray icon: %s", qUtf8Printable(set.error));
        menuOnWindow_ = true;
    }
}

void TrayIconClient::Release() {
    if (object_ == nullptr) {
        return;
    }
    const DispatchResult released = InvokeMethod(*object_, QStringLiteral("ReleaseIcon"));
    if (!released.ok) {
        qCWarning(lcWindow, "the tray icon was not taken down: %s", qUtf8Printable(released.error));
    }
}

void TrayIconClient::TakeDown() {
    // ReleaseIcon must reach the object before it is deleted.
    Release();
    delete object_;
    object_ = nullptr;
}

bool TrayIconClient::MenuOnWindow() const {
    // Checked on each call, so a notification area that disappears later also moves the menu to
    // the window.
    return menuOnWindow_ || !NotificationAreaAvailable();
}

// At 15 twips per pixel, a middle press at x = 7740 twips rounds to 516, WM_RBUTTONDOWN, and
// counts; x = 7755 gives 517 and does not.
bool TrayIconClient::IsIconRightPress(int button, float xTwips, double twipsPerPixelX) {
    return (button & kMiddleButton) == kMiddleButton &&
           RoundHalfEven(xTwips / twipsPerPixelX) == static_cast<double>(WM_RBUTTONDOWN);
}
