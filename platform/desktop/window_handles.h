#pragma once
// Handles of the window system: 32-bit numbers that stand for a window or an icon wherever a
// call of the system takes one (the notification icon's record, the receiver of a message).
// The numbers mean something only inside this process; 0 is never a handle. Windows and icons
// draw from one series, so a window's handle never names an icon and the other way round.
// User-interface thread only.
#include <QIcon>
#include <QtGlobal>

class QWidget;

// The window's handle, the same for its whole life; 0 for no window. Once the window is
// destroyed its handle names nothing, and no later window gets it.
quint32 WindowHandleOf(QWidget* window);
// The window behind a handle, or nullptr when none has it (any more).
QWidget* WindowOfHandle(quint32 handle);

// The icon's handle: copies of one icon share one; 0 for the null icon. The icon is kept for
// as long as the process runs, as the handle may be used at any time.
quint32 IconHandleOf(const QIcon& icon);
// The icon behind a handle, or the null icon when the handle names none.
QIcon IconOfHandle(quint32 handle);
