// What a window offers the window manager: the functions (move, resize, minimise, maximise,
// close) and the frame of its border kind, stated on X11 where the window manager reads them.
#pragma once

class QWidget;

namespace platform {

enum class FormBorder;

// Sets the window's _MOTIF_WM_HINTS to exactly its border's functions and decorations. Qt's
// own hints offer every function to a window that names none, and resizing to every window,
// so the game states them itself. A bar is also kept off the taskbar. Does nothing off X11,
// or before the native window exists.
void advertiseFrameHints(QWidget& window, FormBorder border);

// Asks the X server ahead for the names advertiseFrameHints states the hints with, so that
// the first window shown does not wait for the answer. Does nothing off X11.
void prepareFrameHints();

// The game runs on XWayland, the X server of a Wayland compositor, whose window manager
// frames and places windows in its own way.
bool onXWayland();

}  // namespace platform
