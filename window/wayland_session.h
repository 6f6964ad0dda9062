#pragma once
// The calendar in a Wayland session: through Xwayland, where it can keep its own place at the
// bottom of the stack, which a Wayland client without the layer-shell protocol cannot.

// Chooses the X11 platform for the application about to be made when a Wayland session runs
// Xwayland (WAYLAND_DISPLAY and DISPLAY set) and the user chose no platform (neither
// QT_QPA_PLATFORM nor, as platformArgument says, a -platform argument). Call before the
// QApplication exists.
void PreferXwaylandInWaylandSession(bool platformArgument);
