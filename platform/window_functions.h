// What a window offers the window manager: the functions (move, resize, minimise, maximise,
// close) and the frame of its border kind, stated on X11 where the window manager reads them.
#pragma once

#include <QMargins>
#include <QPoint>
#include <functional>
#include <optional>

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

// A window that was asked to be mapped and is still neither mapped nor taken up by a window
// manager (it has no WM_STATE) is asked to be mapped once more; returns whether it was.
// openbox 3.6 can leave a map request unanswered in its own event queue until another event
// reaches it: one read while it was still starting up, or one it held when it restarted.
// Asking again wakes it, and it then manages the window from its first request (a window it
// manages ignores a second one). Does nothing off X11, or before the native window exists.
bool askAgainToBeMapped(QWidget& window);

// The game runs on XWayland, the X server of a Wayland compositor, whose window manager
// frames and places windows in its own way.
bool onXWayland();

// The window manager of the X windows is weston's own, on its XWayland.
bool underWestonWindowManager();

// How far below the screen's top the game's places begin, in pixels: 0, but on weston's
// XWayland the height of weston's top panel, which would otherwise lie over the main
// window's title bar. Every window's place is measured from there.
int screenTopInsetPixels();

// The part of a window manager's frame `frame` (its margins as Qt reads them) that is a
// shadow and no part of the window's outer size: weston's window manager counts its shadow
// into the frame it states (weston 14).
QMargins frameShadow(QMargins frame);

// The window manager puts every window it manages where it likes, not where the game asks:
// weston's window manager for XWayland does.
bool windowManagerIgnoresPlaces();

// A window manager runs that puts the windows it manages in frames of its own and tells each
// window where it then stands: every window manager of X11 that names itself (EWMH), but
// weston's, which tells the game nothing of its frames.
bool windowManagerReportsPlaces();

// The window manager may attach a dialog that says it is modal (_NET_WM_STATE_MODAL, with a
// WM_TRANSIENT_FOR) to the window it belongs to: centre it over that window, whatever place
// the program asks for, and keep it there. mutter does when its setting attach-modal-dialogs
// is on, as GNOME Shell has it, and leaves any other dialog where the program puts it. True
// under every mutter, whatever the setting (which may change while the game runs).
bool windowManagerAttachesModalDialogs();

// Calls `offered` with each of the program's windows the window manager gives the keyboard
// focus to and offers it on (WM_TAKE_FOCUS, as mutter does for a window the player clicks or
// switches to), once Qt has handled the offer: a window activated then is activated as of the
// player's click or key, which a window manager that keeps windows from stealing the focus
// lets through. The first call alone takes effect. Does nothing off X11.
void onFocusOffered(std::function<void(QWidget&)> offered);

// Where the window's inside stands on the screen, as the X server has it; nothing off X11 or
// before the native window exists. Qt's own idea of it may be the place the game last asked
// for rather than the one the window manager gave.
std::optional<QPoint> clientOriginOnScreen(QWidget& window);

// Where the window's inside stands in the frame a window manager has put it in (the window
// it is reparented to), from the frame's top-left corner, less the shadow weston's frames
// have around them; nothing before it is framed, off X11, or before the native window exists.
std::optional<QPoint> clientOriginInFrame(QWidget& window);

}  // namespace platform
