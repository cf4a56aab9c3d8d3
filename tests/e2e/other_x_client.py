#!/usr/bin/env python3
# Another program on the X display of $DISPLAY (with $XAUTHORITY), as the end-to-end tests
# need one, through libX11 alone:
#   modal-dialog   maps a window of its own, prints its id, and on a line read from the
#                  standard input maps a modal dialog for it (transient for it, of type dialog,
#                  in the state modal, at no place of its own), prints the dialog's id, and
#                  ends as the standard input closes
#   close WINDOW   asks the window manager to close WINDOW (_NET_CLOSE_WINDOW), as a taskbar
#                  does and as the close button on the window's title bar does
import ctypes
import sys

x11 = ctypes.CDLL("libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XDefaultRootWindow.restype = ctypes.c_ulong
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XCreateSimpleWindow.restype = ctypes.c_ulong
x11.XCreateSimpleWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                    ctypes.c_uint, ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong,
                                    ctypes.c_ulong]
x11.XInternAtom.restype = ctypes.c_ulong
x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x11.XStoreName.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_char_p]
x11.XSetTransientForHint.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong]
x11.XChangeProperty.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_ulong,
                                ctypes.c_int, ctypes.c_int, ctypes.c_void_p, ctypes.c_int]
x11.XMapWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                           ctypes.c_void_p]
x11.XCloseDisplay.argtypes = [ctypes.c_void_p]

XA_ATOM = 4
PROP_MODE_REPLACE = 0
CLIENT_MESSAGE = 33
SUBSTRUCTURE_REDIRECT_AND_NOTIFY = (1 << 20) | (1 << 19)


class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong),
                ("message_type", ctypes.c_ulong), ("format", ctypes.c_int),
                ("data", ctypes.c_long * 5)]


class XEvent(ctypes.Union):
    _fields_ = [("client", ClientMessage), ("pad", ctypes.c_long * 24)]


def atom(display, name):
    return x11.XInternAtom(display, name.encode(), 0)


def set_atoms(display, window, name, values):
    data = (ctypes.c_ulong * len(values))(*(atom(display, value) for value in values))
    x11.XChangeProperty(display, window, atom(display, name), XA_ATOM, 32, PROP_MODE_REPLACE,
                        data, len(values))


def modal_dialog(display):
    root = x11.XDefaultRootWindow(display)
    owner = x11.XCreateSimpleWindow(display, root, 0, 0, 500, 360, 0, 0, 0xFFFFFF)
    x11.XStoreName(display, owner, b"another program")
    x11.XMapWindow(display, owner)
    x11.XSync(display, 0)
    print(owner, flush=True)
    # Once the window manager manages the owner, which the test waits for.
    sys.stdin.readline()
    dialog = x11.XCreateSimpleWindow(display, root, 0, 0, 200, 100, 0, 0, 0xFFFFFF)
    x11.XStoreName(display, dialog, b"another program's modal dialog")
    x11.XSetTransientForHint(display, dialog, owner)
    set_atoms(display, dialog, "_NET_WM_WINDOW_TYPE", ["_NET_WM_WINDOW_TYPE_DIALOG"])
    set_atoms(display, dialog, "_NET_WM_STATE", ["_NET_WM_STATE_MODAL"])
    x11.XMapWindow(display, dialog)
    x11.XSync(display, 0)
    print(dialog, flush=True)
    sys.stdin.read()


def close(display, window):
    event = XEvent()
    event.client.type = CLIENT_MESSAGE
    event.client.send_event = 1
    event.client.window = window
    event.client.message_type = atom(display, "_NET_CLOSE_WINDOW")
    event.client.format = 32
    event.client.data[1] = 2  # from a pager or taskbar, which the player used
    x11.XSendEvent(display, x11.XDefaultRootWindow(display), 0, SUBSTRUCTURE_REDIRECT_AND_NOTIFY,
                   ctypes.byref(event))
    x11.XSync(display, 0)


def main():
    display = x11.XOpenDisplay(None)
    if not display:
        sys.exit("cannot open the X display")
    try:
        if sys.argv[1:] == ["modal-dialog"]:
            modal_dialog(display)
        elif len(sys.argv) == 3 and sys.argv[1] == "close":
            close(display, int(sys.argv[2], 0))
        else:
            sys.exit(f"usage: {sys.argv[0]} modal-dialog | close WINDOW")
    finally:
        x11.XCloseDisplay(display)


if __name__ == "__main__":
    main()
