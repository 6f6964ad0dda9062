#pragma once
// The application's own X connection, for the few requests Qt has no call for.
#include <QList>
#include <cstdlib>
#include <memory>
#include <xcb/xcb.h>

// Owns a reply (or any block) that xcb allocated with malloc.
struct XcbFree {
    void operator()(void* block) const { std::free(block); }
};
template <typename Reply> using XcbReply = std::unique_ptr<Reply, XcbFree>;

// nullptr outside X11 (Wayland, offscreen): callers then do nothing.
xcb_connection_t* X11Connection();
xcb_window_t X11RootWindow();
xcb_atom_t InternAtom(xcb_connection_t* connection, const char* name);
// The 32-bit values of a window's property of the type (atoms, windows, cardinals); empty when
// it has none.
QList<uint32_t> PropertyValues(xcb_connection_t* connection, xcb_window_t window,
                               xcb_atom_t property, xcb_atom_t type);
// Asks the window manager, as a pager would (source 2), for the window: sends the message named
// by the atom to the root with the two data values that follow the source. Not flushed.
void AskWindowManager(xcb_connection_t* connection, xcb_window_t window, const char* message,
                      uint32_t first, uint32_t second);
