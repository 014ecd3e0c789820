#!/usr/bin/env python3
"""Real pointer input for the desktop window through the X server's test extension.

    xinput.py TITLE wheel-up N X Y   turns the mouse wheel N notches away from the user at X, Y
    xinput.py TITLE click X Y        presses and releases the left button at X, Y
    xinput.py TITLE drag X1 Y1 X2 Y2 presses at X1, Y1, moves to X2, Y2 over half a second and
                                     lets go there

X and Y are pixels inside the window titled TITLE. The events go through the X server, so the
game sees them exactly as it sees a person's.
"""
import ctypes
import ctypes.util
import sys
import time

x11 = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
xtst = ctypes.CDLL(ctypes.util.find_library("Xtst") or "libXtst.so.6")

Window = ctypes.c_ulong
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XDefaultRootWindow.restype = Window
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XQueryTree.argtypes = [ctypes.c_void_p, Window, ctypes.POINTER(Window), ctypes.POINTER(Window),
                           ctypes.POINTER(ctypes.POINTER(Window)), ctypes.POINTER(ctypes.c_uint)]
x11.XFetchName.argtypes = [ctypes.c_void_p, Window, ctypes.POINTER(ctypes.c_char_p)]
x11.XTranslateCoordinates.argtypes = [ctypes.c_void_p, Window, Window, ctypes.c_int, ctypes.c_int,
                                      ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_int),
                                      ctypes.POINTER(Window)]
x11.XFree.argtypes = [ctypes.c_void_p]
x11.XFlush.argtypes = [ctypes.c_void_p]
x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
xtst.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int,
                                      ctypes.c_ulong]
xtst.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]


def find_window(display, window, title):
    name = ctypes.c_char_p()
    if x11.XFetchName(display, window, ctypes.byref(name)) and name.value:
        found = name.value.decode("utf-8", "replace") == title
        x11.XFree(name)
        if found:
            return window
    root, parent = Window(), Window()
    children = ctypes.POINTER(Window)()
    count = ctypes.c_uint()
    if not x11.XQueryTree(display, window, ctypes.byref(root), ctypes.byref(parent),
                          ctypes.byref(children), ctypes.byref(count)):
        return None
    try:
        for i in range(count.value):
            hit = find_window(display, children[i], title)
            if hit:
                return hit
    finally:
        if children:
            x11.XFree(children)
    return None


def main(argv):
    if len(argv) < 3:
        sys.exit(__doc__)
    title, action = argv[1], argv[2]
    display = x11.XOpenDisplay(None)
    if not display:
        sys.exit("xinput: no X display")
    root = x11.XDefaultRootWindow(display)
    window = find_window(display, root, title)
    if not window:
        sys.exit("xinput: no window titled " + title)

    def move(x, y):
        rx, ry, child = ctypes.c_int(), ctypes.c_int(), Window()
        x11.XTranslateCoordinates(display, window, root, x, y, ctypes.byref(rx), ctypes.byref(ry),
                                  ctypes.byref(child))
        xtst.XTestFakeMotionEvent(display, -1, rx.value, ry.value, 0)

    if action == "click" and len(argv) == 5:
        move(int(float(argv[3])), int(float(argv[4])))
        xtst.XTestFakeButtonEvent(display, 1, 1, 0)
        xtst.XTestFakeButtonEvent(display, 1, 0, 0)
    elif action == "drag" and len(argv) == 7:
        x1, y1, x2, y2 = (float(v) for v in argv[3:7])
        steps = 15
        move(int(x1), int(y1))
        x11.XSync(display, 0)
        xtst.XTestFakeButtonEvent(display, 1, 1, 0)
        x11.XSync(display, 0)
        time.sleep(0.1)
        for i in range(1, steps + 1):
            move(int(x1 + (x2 - x1) * i / steps), int(y1 + (y2 - y1) * i / steps))
            x11.XSync(display, 0)
            time.sleep(0.035)
        time.sleep(0.1)
        xtst.XTestFakeButtonEvent(display, 1, 0, 0)
    elif action == "wheel-up" and len(argv) == 6:
        move(int(float(argv[4])), int(float(argv[5])))
        for _ in range(int(argv[3])):
            xtst.XTestFakeButtonEvent(display, 4, 1, 0)
            xtst.XTestFakeButtonEvent(display, 4, 0, 0)
    else:
        sys.exit(__doc__)
    x11.XSync(display, 0)


if __name__ == "__main__":
    main(sys.argv)
