#include "window_messages.h"

#include "window_handles.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>
#include <optional>

namespace {

struct MouseMessage {
    QEvent::Type type = QEvent::None;
    Qt::MouseButton button = Qt::NoButton;
};

std::optional<MouseMessage> MouseMessageOf(quint32 message) {
    if (message == WM_MOUSEMOVE) {
        return MouseMessage{QEvent::MouseMove, Qt::NoButton};
    }
    if (message < WM_LBUTTONDOWN || message > WM_MBUTTONDBLCLK) {
        return std::nullopt;
    }
    // Three messages for each button, in the order down, up, double click.
    constexpr QEvent::Type kTypes[] = {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                                       QEvent::MouseButtonDblClick};
    constexpr Qt::MouseButton kButtons[] = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
    const quint32 index = message - WM_LBUTTONDOWN;
    return MouseMessage{kTypes[index % 3], kButtons[index / 3]};
}

} // namespace

// wParam carries the state of the keys and buttons for the system's own mouse messages, and the
// icon's number for a notification icon's: the events' own state is taken instead.
bool PostWindowMessage(quint32 window, quint32 message, quint32 /*wParam*/, quint32 lParam) {
    QWidget* widget = WindowOfHandle(window);
    const std::optional<MouseMessage> mouse = MouseMessageOf(message);
    if (widget == nullptr || !mouse) {
        return false;
    }
    const QPointF local(static_cast<qint16>(lParam & 0xFFFF), static_cast<qint16>(lParam >> 16));
    // A button is down from its press until its release.
    const Qt::MouseButtons buttons =
        mouse->type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(mouse->button);
    QCoreApplication::postEvent(widget, new QMouseEvent(mouse->type, local,
                                                        widget->mapTo(widget->window(), local),
                                                        widget->mapToGlobal(local), mouse->button,
                                                        buttons, Qt::NoModifier));
    return true;
}
