#pragma once
// The application's own X connection, for the few requests Qt has no call for.
#include <xcb/xcb.h>

// nullptr outside X11 (Wayland, offscreen): callers then do nothing.
xcb_connection_t* X11Connection();
xcb_window_t X11RootWindow();
xcb_atom_t InternAtom(xcb_connection_t* connection, const char* name);
