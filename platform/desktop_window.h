#pragma once
// What a window that passes for part of the desktop needs from the window system.
#include <QtGlobal>

class QWindow;

// Asks the window manager to keep the window out of the taskbar and the pager. Must be called
// after the native window exists and before it is first shown; does nothing outside X11.
void KeepOutOfTaskbarAndPager(QWindow* window);

// True when the program can show windows: a non-X11 platform was chosen, a Wayland session is
// present, or the X display named by DISPLAY answers.
bool DisplayAvailable();
