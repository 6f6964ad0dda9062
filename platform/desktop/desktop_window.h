#pragma once
// What a window that passes for part of the desktop needs from the window system.
#include <QtGlobal>

class QWindow;

// Asks the window manager to treat the window as part of the desktop: of the desktop type (kept
// below every normal window, left alone by "show desktop", never given a taskbar button), out
// of the taskbar and the pager in any case, and on every workspace. Must be called after the
// native window exists and before it is first shown; does nothing outside X11.
void MakePartOfTheDesktop(QWindow* window);

// Asks the window manager to give the window the keyboard, as a pager would: with no time
// stamp, so a focus change the window manager made on its own a moment before does not
// outrank the request. For a window of the desktop, which window managers do not focus on a
// click. The window must be mapped. Does nothing outside X11.
void AskForKeyboard(QWindow* window);

// True when the window has the keyboard now, as the display server sees it (Qt learns of a
// change only when it has handled the events that tell). Outside X11, when Qt says so.
bool HasKeyboard(QWindow* window);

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
