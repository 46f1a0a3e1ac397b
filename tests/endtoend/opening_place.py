#!/usr/bin/env python3
"""Where the windows open on a screen too small for them, under a window
manager that frames a window only after its first show (openbox does).

    opening_place.py <program folder> <failures folder> <width>x<height> <scale> [<panel>]

The program runs with QT_SCALE_FACTOR=<scale> on an X screen of that size,
below a panel <panel> pixels high along the top, if given. From the moment
each window shows, its frame's top-left corner must lie in the free area
(the screen less the panel), so that its title bar can be reached; once
framed, the window must stay where it opened. A double click on the main
window's title bar then maximises it to the free area. Closing it brings the
promotion window, which must open the same way; closing that ends the
program.

Exit status 0: passed; 1: failed, with the reason on stderr and a screenshot
in the failures folder."""

import subprocess
import sys

from panel import start_panel
from quillet import HANG, MAIN_CAPTION, PROMOTION_CAPTION, Quillet, run_reported

# Where on the title bar to double-click, right of the window menu's button.
TITLE_BAR_X = 200


def frame_rect(app, window):
    """The window's frame (x, y, w, h) on the screen, or its client area's
    while it has no frame yet, and whether it has one."""
    x, y, w, h = app.client_rect(window)
    extents = app.frame_extents(window)
    if not extents:
        return (x, y, w, h), False
    left, right, top, bottom = extents
    return (x - left, y - top, w + left + right, h + top + bottom), True


def watch_opening(app, caption, free):
    """Waits for the window and for its frame, checking the window's corner
    at every look from its first show on. Gives the window and its frame."""
    window = app.wait_for_window(caption, HANG)
    seen = []

    def framed():
        rect, done = frame_rect(app, window)
        seen.append(rect)
        return rect if done else None

    frame = app.poll(lambda: "openbox did not frame the window %r" % caption, framed, HANG,
                     interval=0.01)
    left, top, width, height = free
    for x, y, _w, _h in seen:
        if not (left <= x < left + width and top <= y < top + height):
            app.fail("the window %r showed with its top-left corner at %d,%d, off the free "
                     "area %s (frames seen from its first show: %s)" % (caption, x, y, free, seen))
    # Once it has the focus, the window is still where it opened.
    app.activate(window)
    now, _ = frame_rect(app, window)
    if now[:2] != frame[:2]:
        app.fail("the window %r moved from %s to %s after it was framed" % (caption, frame, now))
    return window, frame


def maximise_from_title_bar(app, window, frame, free):
    """A double click on the title bar, as a user maximises a window whose
    buttons may lie past the screen's right edge."""
    x, y, _w, _h = frame
    _left, _right, top, _bottom = app.frame_extents(window)
    app.xdotool("mousemove", x + TITLE_BAR_X, y + top // 2,
                "click", "--repeat", 2, "--delay", 30, 1)

    def maximised():
        state = subprocess.run(["xprop", "-id", str(window), "_NET_WM_STATE"],
                               env=app.stack.env(), capture_output=True, text=True,
                               timeout=HANG).stdout
        return "_NET_WM_STATE_MAXIMIZED_VERT" in state and "_NET_WM_STATE_MAXIMIZED_HORZ" in state

    app.poll("a double click on the main window's title bar did not maximise it", maximised, HANG)
    app.poll(lambda: "the maximised main window's frame is %s, not the free area %s"
             % (frame_rect(app, window)[0], free),
             lambda: frame_rect(app, window)[0] == free, HANG)


def opening_place(app, screen, scale, panel):
    free = start_panel(app.stack, panel) if panel else (0, 0) + screen
    app.launch({"QT_SCALE_FACTOR": scale})
    main, frame = watch_opening(app, MAIN_CAPTION, free)
    app.main = main
    print("main window's frame %s in the free area %s of a %dx%d screen at scale %s"
          % ((frame, free) + screen + (scale,)))
    maximise_from_title_bar(app, main, frame, free)

    app.close_through_window_manager(main)
    promotion, frame = watch_opening(app, PROMOTION_CAPTION, free)
    print("promotion window's frame %s" % (frame,))
    app.close_through_window_manager(promotion)
    status = app.wait_for_exit(HANG)
    if status is None:
        app.fail("closing the promotion window did not end the program")
    app.require_status_zero(status)


def main(argv):
    if len(argv) not in (5, 6):
        sys.stderr.write(__doc__)
        return 2
    bin_dir, failures, size, scale = argv[1:5]
    panel = int(argv[5]) if len(argv) == 6 else 0
    screen = tuple(int(n) for n in size.split("x"))
    name = "opening_place.%s_scale%s" % (size, scale) + ("_panel%d" % panel if panel else "")
    return run_reported(
        name,
        lambda stack: opening_place(Quillet(stack, bin_dir, failures, name), screen, scale, panel),
        screen="%sx24" % size)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
