#pragma once
// The notification area: the system's notification-icon call, with the 88-byte record of
// icon_record.h, served by a QSystemTrayIcon per icon (an XEmbed tray or a
// StatusNotifierItem host, whichever the desktop has).
//
// Icons are keyed by (hWnd, uID). Mouse actions over an icon reach its window as the record's
// callback message, with wParam = uID and lParam = the mouse message that occurred: a right
// press (the tray's context request) is WM_RBUTTONDOWN, a left press WM_LBUTTONDOWN, a double
// click WM_LBUTTONDBLCLK and a middle press WM_MBUTTONDOWN (see window_messages.h for how the
// window receives them). An icon goes when its window is destroyed, since nothing could receive
// its messages any more.
#include <QByteArrayView>
#include <QtGlobal>

class QSystemTrayIcon;

// NIM_ADD, NIM_MODIFY or NIM_DELETE with the record. False, and nothing changed, for an add
// over an icon that is there, a modify or delete of one that is not, a window handle that names
// no window (0 included), a record that is not 88 bytes with cbSize 88, an unknown request, and
// a call without a QApplication or off its thread. Only the fields uFlags names are taken (the
// tooltip up to its NUL, in the ANSI code page); an icon without an image shows as an empty
// square. Says once when the desktop has no notification area: the icons are kept and shown
// when one appears.
bool NotificationAreaRequest(quint32 message, QByteArrayView data);

// Whether the desktop has a notification area now; needs a QApplication.
bool NotificationAreaAvailable();

// The tray icon that shows the icon (window, id), or nullptr. For tests, which act as the tray
// through its activated() signal.
QSystemTrayIcon* NotifyIconOf(quint32 window, quint32 id);

// The call as NotificationAreaRequest makes it: tests put a recorder in the desktop's place, and
// get back the call they replaced, to put back afterwards.
using NotificationAreaCall = bool (*)(quint32 message, QByteArrayView data);
NotificationAreaCall ReplaceNotificationAreaCall(NotificationAreaCall replacement);
