// What a window offers the window manager, stated as Motif hints on X11.
#include "platform/window_functions.h"

#include "platform/form.h"

#if defined(TILEWARP_HAVE_XCB)

#include <xcb/xcb.h>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace platform {

namespace {

// The Motif hints' flags and bits, as window managers read them.
namespace motif {
constexpr uint32_t kHintFunctions = 1;
constexpr uint32_t kHintDecorations = 2;
constexpr uint32_t kFunctionResize = 2;
constexpr uint32_t kFunctionMove = 4;
constexpr uint32_t kFunctionMinimize = 8;
constexpr uint32_t kFunctionClose = 32;
constexpr uint32_t kDecorBorder = 2;
constexpr uint32_t kDecorResizeHandle = 4;
constexpr uint32_t kDecorTitle = 8;
constexpr uint32_t kDecorMenu = 16;
constexpr uint32_t kDecorMinimize = 32;
}  // namespace motif

struct FrameHints {
    uint32_t functions = 0;
    uint32_t decorations = 0;
};

FrameHints frameHintsFor(FormBorder border) {
    using namespace motif;
    switch (border) {
        case FormBorder::FixedWithMinimize:
            return {kFunctionMove | kFunctionMinimize | kFunctionClose,
                    kDecorBorder | kDecorTitle | kDecorMenu | kDecorMinimize};
        case FormBorder::FixedNoControls:
            return {kFunctionMove, kDecorBorder | kDecorTitle};
        case FormBorder::SizableNoControls:
            return {kFunctionMove | kFunctionResize,
                    kDecorBorder | kDecorResizeHandle | kDecorTitle};
        case FormBorder::None:
            break;
    }
    return {};
}

xcb_atom_t internAtom(xcb_connection_t* connection, const char* name) {
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

// A bar has no taskbar entry. Qt's tool window says so to window managers that read the
// window type alone; fluxbox and icewm read the window's state. Set before the window is
// mapped, where the window manager reads it; Qt keeps the states it does not set itself.
void keepOffTheTaskbar(xcb_connection_t* connection, xcb_window_t window) {
    const xcb_atom_t state = internAtom(connection, "_NET_WM_STATE");
    const std::array<xcb_atom_t, 2> skip{internAtom(connection, "_NET_WM_STATE_SKIP_TASKBAR"),
                                         internAtom(connection, "_NET_WM_STATE_SKIP_PAGER")};
    if (state == XCB_ATOM_NONE || skip[0] == XCB_ATOM_NONE || skip[1] == XCB_ATOM_NONE) return;
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, window, state, XCB_ATOM_ATOM, 32,
                        static_cast<uint32_t>(skip.size()), skip.data());
}

}  // namespace

void advertiseFrameHints(QWidget& window, FormBorder border) {
    if (QGuiApplication::platformName() != "xcb" || !window.testAttribute(Qt::WA_WState_Created))
        return;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection()) return;
    xcb_connection_t* connection = x11->connection();
    const xcb_atom_t hintsAtom = internAtom(connection, "_MOTIF_WM_HINTS");
    if (hintsAtom == XCB_ATOM_NONE) return;
    const FrameHints hints = frameHintsFor(border);
    // flags, functions, decorations, input mode, status
    const std::array<uint32_t, 5> values{motif::kHintFunctions | motif::kHintDecorations,
                                         hints.functions, hints.decorations, 0, 0};
    const auto id = static_cast<xcb_window_t>(window.winId());
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, hintsAtom, hintsAtom, 32,
                        static_cast<uint32_t>(values.size()), values.data());
    if (border == FormBorder::None) keepOffTheTaskbar(connection, id);
    xcb_flush(connection);
}

bool onXWayland() {
    // XWayland names its screens' outputs so (XWAYLAND0, ...); older ones have no extension
    // of their own to ask.
    const QScreen* screen = QGuiApplication::primaryScreen();
    return QGuiApplication::platformName() == "xcb" && screen &&
           screen->name().startsWith("XWAYLAND");
}

}  // namespace platform

#else

namespace platform {

void advertiseFrameHints(QWidget&, FormBorder) {}
bool onXWayland() { return false; }

}  // namespace platform

#endif
