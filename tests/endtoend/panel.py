#!/usr/bin/env python3
"""A desktop panel along the top of the screen, as most desktops have one: a
dock window that reserves a strip through the desktop standard's struts, so
that the window manager takes the strip out of the free area it announces
(_NET_WORKAREA) and maximises windows below it.

    panel.py <height in pixels>

Run as a program, it maps the panel on $DISPLAY and keeps it up until it is
ended. start_panel() runs it on a test's desktop."""

import ctypes
import os
import re
import subprocess
import sys
import time

from stack import STARTS_WITHIN, StackError

PANEL_CAPTION = "Quillet test panel"


def start_panel(stack, height):
    """Starts the panel on the stack's display and waits until the window
    manager has taken it into its free area. Gives the free area (x, y, w, h)."""
    proc = stack.own("panel", subprocess.Popen(
        [sys.executable, os.path.abspath(__file__), str(height)], env=stack.env(),
        stdout=subprocess.DEVNULL, stderr=stack.log("panel")))
    width, screen_height = screen_size(stack)
    wanted = (0, height, width, screen_height - height)
    deadline = time.monotonic() + STARTS_WITHIN
    while time.monotonic() < deadline:
        area = work_area(stack)
        if area == wanted:
            return area
        if proc.poll() is not None:
            raise StackError("the test panel ended at start\n%s" % stack.read_log("panel"))
        time.sleep(0.05)
    raise StackError("the window manager's free area is %s, not %s below a panel of %d px"
                     % (work_area(stack), wanted, height))


def work_area(stack):
    """The free area the window manager announces, (x, y, w, h), or None."""
    out = subprocess.run(["xprop", "-root", "_NET_WORKAREA"], env=stack.env(),
                         capture_output=True, text=True).stdout
    numbers = [int(n) for n in re.findall(r"\d+", out.partition("=")[2])]
    return tuple(numbers[:4]) if len(numbers) >= 4 else None


def screen_size(stack):
    out = subprocess.run(["xwininfo", "-root"], env=stack.env(), capture_output=True,
                         text=True).stdout
    fields = dict(re.findall(r"^\s*(Width|Height):\s*(\d+)", out, re.M))
    return int(fields["Width"]), int(fields["Height"])


# -- the panel itself, straight on Xlib ---------------------------------------

PROP_MODE_REPLACE = 0
XA_ATOM = 4
XA_CARDINAL = 6
XA_WM_SIZE_HINTS = 41
US_POSITION, US_SIZE = 1, 2


def show_panel(height):
    x11 = ctypes.CDLL("libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XDefaultRootWindow.restype = ctypes.c_ulong
    x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x11.XDisplayWidth.argtypes = [ctypes.c_void_p, ctypes.c_int]
    x11.XCreateSimpleWindow.restype = ctypes.c_ulong
    x11.XCreateSimpleWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int,
                                        ctypes.c_int, ctypes.c_uint, ctypes.c_uint,
                                        ctypes.c_uint, ctypes.c_ulong, ctypes.c_ulong]
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XChangeProperty.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong,
                                    ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                    ctypes.c_void_p, ctypes.c_int]
    x11.XStoreName.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_char_p]
    x11.XMapWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
    x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
    x11.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]

    display = x11.XOpenDisplay(None)
    if not display:
        sys.exit("cannot open the display %r" % os.environ.get("DISPLAY"))
    width = x11.XDisplayWidth(display, 0)
    window = x11.XCreateSimpleWindow(display, x11.XDefaultRootWindow(display), 0, 0, width,
                                     height, 0, 0, 0x303030)

    def atom(name):
        return x11.XInternAtom(display, name.encode(), 0)

    def set_longs(name, kind, values):
        # Xlib takes format-32 data as C longs.
        data = (ctypes.c_long * len(values))(*values)
        x11.XChangeProperty(display, window, atom(name), kind, 32, PROP_MODE_REPLACE, data,
                            len(values))

    x11.XStoreName(display, window, PANEL_CAPTION.encode())
    # Its place and size are the user's own: the window manager keeps them.
    set_longs("WM_NORMAL_HINTS", XA_WM_SIZE_HINTS,
              [US_POSITION | US_SIZE, 0, 0, width, height] + [0] * 13)
    # The type and struts are set before the map: a window manager reads a
    # window's type when it takes the window on.
    set_longs("_NET_WM_WINDOW_TYPE", XA_ATOM, [atom("_NET_WM_WINDOW_TYPE_DOCK")])
    # left, right, top, bottom; then each strut's extent along its edge.
    set_longs("_NET_WM_STRUT", XA_CARDINAL, [0, 0, height, 0])
    set_longs("_NET_WM_STRUT_PARTIAL", XA_CARDINAL,
              [0, 0, height, 0, 0, 0, 0, 0, 0, width - 1, 0, 0])
    x11.XMapWindow(display, window)
    x11.XSync(display, 0)
    event = ctypes.create_string_buffer(192)  # larger than any XEvent
    while True:  # until ended; Xlib ends the process if the display goes
        x11.XNextEvent(display, event)


if __name__ == "__main__":
    if len(sys.argv) != 2 or not sys.argv[1].isdigit():
        sys.stderr.write(__doc__)
        sys.exit(2)
    show_panel(int(sys.argv[1]))
