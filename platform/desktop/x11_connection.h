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
