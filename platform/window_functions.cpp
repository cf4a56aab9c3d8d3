// What a window offers the window manager, stated as Motif hints on X11.
#include "platform/window_functions.h"

#include "platform/form.h"

#if defined(TILEWARP_HAVE_XCB)

#include <xcb/xcb.h>
#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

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

// The height of weston's panel, which its desktop shell puts at the top of the screen by
// default (weston.ini may put it elsewhere, or leave it out). X clients learn nothing of it:
// weston's window manager puts an X window where it asks to be, also under the panel.
constexpr int kWestonPanelPixels = 32;
// The shadow weston's window manager draws on every side of its frames.
constexpr int kWestonShadowPixels = 32;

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

// The atoms the hints are stated with, WM_STATE, and those the window manager is named by,
// in this order.
enum Atom {
    kMotifHints,
    kState,
    kSkipTaskbar,
    kSkipPager,
    kWmState,
    kSupportingWindowManager,
    kWindowName,
    kUtf8String,
    kGtkFrameExtents,
    kMutterVersion,
    kWmProtocols,
    kWmTakeFocus,
    kAtomCount
};
constexpr std::array<const char*, kAtomCount> kAtomNames{"_MOTIF_WM_HINTS",
                                                         "_NET_WM_STATE",
                                                         "_NET_WM_STATE_SKIP_TASKBAR",
                                                         "_NET_WM_STATE_SKIP_PAGER",
                                                         "WM_STATE",
                                                         "_NET_SUPPORTING_WM_CHECK",
                                                         "_NET_WM_NAME",
                                                         "UTF8_STRING",
                                                         "_GTK_FRAME_EXTENTS",
                                                         "_MUTTER_VERSION",
                                                         "WM_PROTOCOLS",
                                                         "WM_TAKE_FOCUS"};

// XWayland's own extension; XWayland servers older than it have none.
constexpr char kXWaylandExtension[] = "XWAYLAND";

// Each atom and the XWayland extension are asked for once, all in one go, and ahead of the
// first window: an answer the X server has sent meanwhile is read without waiting for it.
class WindowManagerAtoms {
public:
    static WindowManagerAtoms& of(xcb_connection_t* connection) {
        static WindowManagerAtoms atoms;
        if (atoms.connection_ != connection) atoms.ask(connection);
        return atoms;
    }

    xcb_atom_t operator[](Atom which) {
        if (!answered_) readAnswers();
        return atoms_[which];
    }

    bool hasXWaylandExtension() {
        if (!answered_) readAnswers();
        return xwaylandExtension_;
    }

private:
    void ask(xcb_connection_t* connection) {
        connection_ = connection;
        answered_ = false;
        for (size_t i = 0; i < kAtomNames.size(); ++i)
            cookies_[i] = xcb_intern_atom(
                connection, 0, static_cast<uint16_t>(std::strlen(kAtomNames[i])), kAtomNames[i]);
        extensionCookie_ =
            xcb_query_extension(connection, sizeof kXWaylandExtension - 1, kXWaylandExtension);
        xcb_flush(connection);
    }

    void readAnswers() {
        for (size_t i = 0; i < cookies_.size(); ++i) {
            xcb_intern_atom_reply_t* reply =
                xcb_intern_atom_reply(connection_, cookies_[i], nullptr);
            atoms_[i] = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
            std::free(reply);
        }
        xcb_query_extension_reply_t* extension =
            xcb_query_extension_reply(connection_, extensionCookie_, nullptr);
        xwaylandExtension_ = extension && extension->present;
        std::free(extension);
        answered_ = true;
    }

    xcb_connection_t* connection_ = nullptr;
    bool answered_ = false;
    std::array<xcb_intern_atom_cookie_t, kAtomCount> cookies_{};
    std::array<xcb_atom_t, kAtomCount> atoms_{};
    xcb_query_extension_cookie_t extensionCookie_{};
    bool xwaylandExtension_ = false;
};

xcb_connection_t* x11Connection() {
    if (QGuiApplication::platformName() != "xcb") return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// A bar has no taskbar entry. Qt's tool window says so to window managers that read the
// window type alone; fluxbox and icewm read the window's state. Set before the window is
// mapped, where the window manager reads it; Qt keeps the states it does not set itself.
void keepOffTheTaskbar(xcb_connection_t* connection, xcb_window_t window) {
    WindowManagerAtoms& atoms = WindowManagerAtoms::of(connection);
    const xcb_atom_t state = atoms[kState];
    const std::array<xcb_atom_t, 2> skip{atoms[kSkipTaskbar], atoms[kSkipPager]};
    if (state == XCB_ATOM_NONE || skip[0] == XCB_ATOM_NONE || skip[1] == XCB_ATOM_NONE) return;
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, window, state, XCB_ATOM_ATOM, 32,
                        static_cast<uint32_t>(skip.size()), skip.data());
}

xcb_window_t rootOf(xcb_connection_t* connection) {
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    return screen ? screen->root : xcb_window_t{XCB_WINDOW_NONE};
}

// The window the running window manager names itself on (the root's
// _NET_SUPPORTING_WM_CHECK), or none.
xcb_window_t windowManagerCheckWindow(xcb_connection_t* connection) {
    WindowManagerAtoms& atoms = WindowManagerAtoms::of(connection);
    xcb_get_property_reply_t* check = xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, rootOf(connection), atoms[kSupportingWindowManager],
                         XCB_ATOM_WINDOW, 0, 1),
        nullptr);
    xcb_window_t manager = XCB_WINDOW_NONE;
    if (check && check->format == 32 && xcb_get_property_value_length(check) >= 4)
        manager = *static_cast<const xcb_window_t*>(xcb_get_property_value(check));
    std::free(check);
    return manager;
}

// The name the running window manager gives itself (_NET_WM_NAME of its check window), or an
// empty string.
std::string windowManagerName() {
    xcb_connection_t* connection = x11Connection();
    if (!connection) return {};
    const xcb_window_t manager = windowManagerCheckWindow(connection);
    if (manager == XCB_WINDOW_NONE) return {};
    WindowManagerAtoms& atoms = WindowManagerAtoms::of(connection);
    xcb_get_property_reply_t* name = xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, manager, atoms[kWindowName], atoms[kUtf8String], 0, 64),
        nullptr);
    std::string text;
    if (name && name->format == 8)
        text.assign(static_cast<const char*>(xcb_get_property_value(name)),
                    static_cast<size_t>(xcb_get_property_value_length(name)));
    std::free(name);
    return text;
}

// mutter, and every desktop built on it (GNOME Shell names itself so): each states its
// version on its check window, whatever name it gives itself.
bool underMutter() {
    xcb_connection_t* connection = x11Connection();
    if (!connection) return false;
    const xcb_window_t manager = windowManagerCheckWindow(connection);
    const xcb_atom_t version = WindowManagerAtoms::of(connection)[kMutterVersion];
    if (manager == XCB_WINDOW_NONE || version == XCB_ATOM_NONE) return false;
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, manager, version, XCB_GET_PROPERTY_TYPE_ANY, 0, 0),
        nullptr);
    const bool stated = reply && reply->type != XCB_ATOM_NONE;
    std::free(reply);
    return stated;
}

// mutter draws a shadow around a window it manages without a frame: a bar's would darken the
// board's last row above it. A window that says it draws the extents of its frame itself, none
// here, gets no shadow from it.
void keepWithoutShadow(xcb_connection_t* connection, xcb_window_t window) {
    const xcb_atom_t extents = WindowManagerAtoms::of(connection)[kGtkFrameExtents];
    if (extents == XCB_ATOM_NONE) return;
    const std::array<uint32_t, 4> none{};  // left, right, top, bottom
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, extents, XCB_ATOM_CARDINAL, 32,
                        static_cast<uint32_t>(none.size()), none.data());
}

// Hands each focus the window manager offers one of the program's windows (WM_TAKE_FOCUS) on,
// once Qt has handled it: Qt then makes its requests with the offer's time, the time of the
// player's click or key that activated the window.
class FocusOfferWatch : public QAbstractNativeEventFilter {
public:
    explicit FocusOfferWatch(std::function<void(QWidget&)> offered)
        : offered_(std::move(offered)) {}

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE) return false;
        const auto* client = static_cast<const xcb_client_message_event_t*>(message);
        xcb_connection_t* connection = x11Connection();
        if (!connection || client->format != 32) return false;
        WindowManagerAtoms& atoms = WindowManagerAtoms::of(connection);
        if (client->type != atoms[kWmProtocols] || client->data.data32[0] != atoms[kWmTakeFocus])
            return false;
        const QPointer<QWidget> window = QWidget::find(client->window);
        if (window)
            QTimer::singleShot(0, window, [this, window] {
                if (window) offered_(*window);
            });
        return false;
    }

private:
    std::function<void(QWidget&)> offered_;
};

}  // namespace

void onFocusOffered(std::function<void(QWidget&)> offered) {
    if (!x11Connection()) return;
    static FocusOfferWatch* watch = nullptr;
    if (watch) return;
    watch = new FocusOfferWatch(std::move(offered));
    QCoreApplication::instance()->installNativeEventFilter(watch);
}

bool underWestonWindowManager() {
    // Known once, as the first window is placed: every window's place is measured alike.
    static const bool weston = onXWayland() && windowManagerName() == "Weston WM";
    return weston;
}

void prepareFrameHints() {
    if (xcb_connection_t* connection = x11Connection()) WindowManagerAtoms::of(connection);
}

void advertiseFrameHints(QWidget& window, FormBorder border) {
    if (!window.testAttribute(Qt::WA_WState_Created)) return;
    xcb_connection_t* connection = x11Connection();
    if (!connection) return;
    const xcb_atom_t hintsAtom = WindowManagerAtoms::of(connection)[kMotifHints];
    if (hintsAtom == XCB_ATOM_NONE) return;
    const FrameHints hints = frameHintsFor(border);
    // flags, functions, decorations, input mode, status
    const std::array<uint32_t, 5> values{motif::kHintFunctions | motif::kHintDecorations,
                                         hints.functions, hints.decorations, 0, 0};
    const auto id = static_cast<xcb_window_t>(window.winId());
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, hintsAtom, hintsAtom, 32,
                        static_cast<uint32_t>(values.size()), values.data());
    if (border == FormBorder::None) {
        keepOffTheTaskbar(connection, id);
        keepWithoutShadow(connection, id);
    }
    xcb_flush(connection);
}

bool askAgainToBeMapped(QWidget& window) {
    if (!window.testAttribute(Qt::WA_WState_Created)) return false;
    xcb_connection_t* connection = x11Connection();
    if (!connection) return false;
    const xcb_atom_t wmState = WindowManagerAtoms::of(connection)[kWmState];
    if (wmState == XCB_ATOM_NONE) return false;
    const auto id = static_cast<xcb_window_t>(window.winId());
    const xcb_get_window_attributes_cookie_t attributesCookie =
        xcb_get_window_attributes(connection, id);
    const xcb_get_property_cookie_t stateCookie =
        xcb_get_property(connection, 0, id, wmState, XCB_GET_PROPERTY_TYPE_ANY, 0, 0);
    xcb_get_window_attributes_reply_t* attributes =
        xcb_get_window_attributes_reply(connection, attributesCookie, nullptr);
    xcb_get_property_reply_t* state = xcb_get_property_reply(connection, stateCookie, nullptr);
    const bool waiting = attributes && attributes->map_state == XCB_MAP_STATE_UNMAPPED && state &&
                         state->type == XCB_ATOM_NONE;
    std::free(attributes);
    std::free(state);
    if (!waiting) return false;
    xcb_map_window(connection, id);
    xcb_flush(connection);
    return true;
}

bool onXWayland() {
    xcb_connection_t* connection = x11Connection();
    if (!connection) return false;
    if (WindowManagerAtoms::of(connection).hasXWaylandExtension()) return true;
    // XWayland servers older than their extension name their screens' outputs XWAYLAND0 and
    // on; newer ones take the compositor's names (weston 14's "screen0").
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen && screen->name().startsWith("XWAYLAND");
}

int screenTopInsetPixels() { return underWestonWindowManager() ? kWestonPanelPixels : 0; }

QMargins frameShadow(QMargins frame) {
    const int shadow = kWestonShadowPixels;
    if (!underWestonWindowManager() || frame.left() < shadow || frame.top() < shadow ||
        frame.right() < shadow || frame.bottom() < shadow)
        return {};
    return QMargins(shadow, shadow, shadow, shadow);
}

bool windowManagerIgnoresPlaces() { return underWestonWindowManager(); }

bool windowManagerReportsPlaces() {
    return !windowManagerName().empty() && !underWestonWindowManager();
}

bool windowManagerAttachesModalDialogs() { return underMutter(); }

std::optional<QPoint> clientOriginOnScreen(QWidget& window) {
    xcb_connection_t* connection = x11Connection();
    if (!connection || !window.testAttribute(Qt::WA_WState_Created)) return std::nullopt;
    const auto id = static_cast<xcb_window_t>(window.winId());
    xcb_translate_coordinates_reply_t* reply = xcb_translate_coordinates_reply(
        connection, xcb_translate_coordinates(connection, id, rootOf(connection), 0, 0), nullptr);
    if (!reply) return std::nullopt;
    // The X server counts the screen's own pixels, Qt's windows scaled ones.
    const QPoint origin =
        (QPointF(reply->dst_x, reply->dst_y) / window.devicePixelRatioF()).toPoint();
    std::free(reply);
    return origin;
}

std::optional<QPoint> clientOriginInFrame(QWidget& window) {
    xcb_connection_t* connection = x11Connection();
    if (!connection || !window.testAttribute(Qt::WA_WState_Created)) return std::nullopt;
    const auto id = static_cast<xcb_window_t>(window.winId());
    xcb_query_tree_reply_t* tree =
        xcb_query_tree_reply(connection, xcb_query_tree(connection, id), nullptr);
    if (!tree) return std::nullopt;
    const xcb_window_t frame = tree->parent;
    const bool framed = frame != XCB_WINDOW_NONE && frame != tree->root;
    std::free(tree);
    if (!framed) return std::nullopt;
    xcb_translate_coordinates_reply_t* reply = xcb_translate_coordinates_reply(
        connection, xcb_translate_coordinates(connection, id, frame, 0, 0), nullptr);
    if (!reply) return std::nullopt;
    const QPoint inFrame =
        (QPointF(reply->dst_x, reply->dst_y) / window.devicePixelRatioF()).toPoint();
    std::free(reply);
    // weston's frame window holds its shadow around the frame.
    const int shadow = underWestonWindowManager() ? kWestonShadowPixels : 0;
    if (inFrame.x() < shadow || inFrame.y() < shadow) return std::nullopt;
    return inFrame - QPoint(shadow, shadow);
}

}  // namespace platform

#else

namespace platform {

void prepareFrameHints() {}
void advertiseFrameHints(QWidget&, FormBorder) {}
bool askAgainToBeMapped(QWidget&) { return false; }
bool onXWayland() { return false; }
bool underWestonWindowManager() { return false; }
int screenTopInsetPixels() { return 0; }
QMargins frameShadow(QMargins) { return {}; }
bool windowManagerIgnoresPlaces() { return false; }
bool windowManagerReportsPlaces() { return false; }
bool windowManagerAttachesModalDialogs() { return false; }
void onFocusOffered(std::function<void(QWidget&)>) {}
std::optional<QPoint> clientOriginOnScreen(QWidget&) { return std::nullopt; }
std::optional<QPoint> clientOriginInFrame(QWidget&) { return std::nullopt; }

}  // namespace platform

#endif
