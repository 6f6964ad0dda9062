#!/usr/bin/python3
"""mutter_screenshot.py <png>: one frame of mutter's first monitor, through its ScreenCast
service and pipewire (both on the session bus of DBUS_SESSION_BUS_ADDRESS). A Wayland
compositor gives no X client the screen's picture; this is how a screen recorder gets it."""
import subprocess
import sys

from gi.repository import Gio, GLib

SERVICE = "org.gnome.Mutter.ScreenCast"


def call(bus, path, interface, method, arguments, reply):
    return bus.call_sync(SERVICE, path, interface, method, arguments, GLib.VariantType(reply),
                         Gio.DBusCallFlags.NONE, 10000, None).unpack()


def main():
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    # The session lives as long as this connection: every step goes through it.
    (session,) = call(bus, "/org/gnome/Mutter/ScreenCast", SERVICE, "CreateSession",
                      GLib.Variant("(a{sv})", ({},)), "(o)")
    (stream,) = call(bus, session, SERVICE + ".Session", "RecordMonitor",
                     GLib.Variant("(sa{sv})", ("", {"cursor-mode": GLib.Variant("u", 0)})),
                     "(o)")
    loop = GLib.MainLoop()
    node = []

    def on_stream_added(_bus, _sender, _path, _interface, _signal, parameters):
        node.append(parameters.unpack()[0])
        loop.quit()

    bus.signal_subscribe(SERVICE, SERVICE + ".Stream", "PipeWireStreamAdded", stream, None,
                         Gio.DBusSignalFlags.NONE, on_stream_added)
    call(bus, session, SERVICE + ".Session", "Start", None, "()")
    GLib.timeout_add_seconds(10, loop.quit)
    loop.run()
    if not node:
        sys.exit("no pipewire stream from mutter")
    status = subprocess.run(
        ["gst-launch-1.0", "-q", "pipewiresrc", "path=%d" % node[0], "num-buffers=1", "!",
         "videoconvert", "!", "pngenc", "!", "filesink", "location=" + sys.argv[1]],
        timeout=20, check=False).returncode
    call(bus, session, SERVICE + ".Session", "Stop", None, "()")
    sys.exit(status)


if __name__ == "__main__":
    main()
