// A window that is hidden leaves the screen at once, also where the compositor would keep
// showing its last picture for a while after the window is gone (weston's XWayland).
#pragma once

class QWidget;

namespace platform {

// Called right before the visible top-level `window` is hidden. weston's window manager for X
// windows leaves the picture of an X window it has unmapped on the screen until XWayland
// destroys the window's surface, which an XWayland without weston's xwayland_shell does a
// second later (ARCHITECTURE.md). There a window no window manager manages is first moved off
// the screen, which weston follows at once; and a managed one first asks for no frame and the
// smallest size, which weston draws as nothing, and this returns once that is on the screen
// (the player's input waits meanwhile). Everywhere else it does nothing.
void leaveScreenAtOnce(QWidget& window);

}  // namespace platform
