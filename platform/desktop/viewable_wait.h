#pragma once
// Waits, without sleeping, for the X server to report that a window became viewable or stopped
// being viewable: a connection of its own hears the window's map and unmap notifications
// (Qt's connection is read by Qt, which hands its events over only in its event loop), and
// the wait blocks in poll() until one arrives or the bound runs out.
#include <xcb/xcb.h>

// Until the window is viewable (itself and every frame around it) when viewable is true; when
// false, until its top level (the window manager's frame, or the window) is no longer
// viewable. At most boundMs milliseconds; true when the state was reached.
bool WaitForViewable(xcb_window_t window, bool viewable, int boundMs);
