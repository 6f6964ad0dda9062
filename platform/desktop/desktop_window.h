#pragma once
// What a window that passes for part of the desktop needs from the window system.
#include <QtGlobal>

class QWindow;

// Asks the window manager to keep the window out of the taskbar and the pager. Must be called
// after the native window exists and before it is first shown; does nothing outside X11.
void KeepOutOfTaskbarAndPager(QWindow* window);

// True when a display is named: a non-X11 platform was chosen, or WAYLAND_DISPLAY or DISPLAY is
// set. Whether it answers shows when the application connects (see DisplayFailureGuard).
bool DisplayNamed();

// While it lives, a display that cannot be opened ends the program with one clear logged line
// and exit status 1, in place of the platform plugin's warnings and abort.
class DisplayFailureGuard {
public:
    DisplayFailureGuard();
    ~DisplayFailureGuard();
    DisplayFailureGuard(const DisplayFailureGuard&) = delete;
    DisplayFailureGuard& operator=(const DisplayFailureGuard&) = delete;
};
