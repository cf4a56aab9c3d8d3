// A hidden window off weston's screen at once: moved away or shrunk to nothing before it goes.
#include "platform/screen_leaving.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include "platform/form.h"
#include "platform/window_functions.h"

#if defined(TILEWARP_HAVE_XCB)
#include <xcb/xcb.h>
#include <QGuiApplication>
#include <cstdlib>
#endif

namespace platform {

namespace {

// Far enough off the screen's top-left corner for any window of the game (X places are 16 bits).
constexpr int kOffScreen = -30000;
// How long a window stays mapped once weston's window manager has shrunk it. XWayland sends
// weston the new picture of a window only once weston has shown the one before (the button
// drawn as clicked, a moment earlier), which weston does within a frame of its output, 17
// milliseconds at 60 Hz; a window unmapped before its new picture went out stays on the
// screen as it was.
constexpr int kNewPictureShownMs = 100;
// How long the window manager has, at most, to shrink the window.
constexpr int kShrinkWaitMs = 500;

#if defined(TILEWARP_HAVE_XCB)

xcb_connection_t* x11Connection() {
    if (QGuiApplication::platformName() != "xcb") return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// Whether XWayland destroys the surface of a window that is unmapped at once: it does once it
// and the compositor have xwayland_shell_v1 between them, which XWayland 23.1 and later (known
// by their XWAYLAND extension) take up where the compositor offers it; a window manager that
// speaks it (weston 14's) names surfaces by serial, with the atom WL_SURFACE_SERIAL.
bool surfacesGoAtOnce() {
    xcb_connection_t* connection = x11Connection();
    if (!connection) return true;
    constexpr char kExtension[] = "XWAYLAND";
    constexpr char kSerialAtom[] = "WL_SURFACE_SERIAL";
    const xcb_query_extension_cookie_t extensionCookie =
        xcb_query_extension(connection, sizeof kExtension - 1, kExtension);
    const xcb_intern_atom_cookie_t atomCookie =
        xcb_intern_atom(connection, 1, sizeof kSerialAtom - 1, kSerialAtom);
    xcb_query_extension_reply_t* extension =
        xcb_query_extension_reply(connection, extensionCookie, nullptr);
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(connection, atomCookie, nullptr);
    const bool goAtOnce = extension && extension->present && atom && atom->atom != XCB_ATOM_NONE;
    std::free(extension);
    std::free(atom);
    return goAtOnce;
}

#else

bool surfacesGoAtOnce() { return true; }

#endif

// Known once, as the first window is hidden.
bool picturesOutliveWindows() {
    static const bool outlive = underWestonWindowManager() && !surfacesGoAtOnce();
    return outlive;
}

// Tells when the watched window has been shrunk to a single pixel, and the picture of it so
// has had the time to reach the screen.
class ShrinkWatch : public QObject {
public:
    ShrinkWatch() { shown_.setSingleShot(true); }
    bool done() const { return shrunk_ && !shown_.isActive(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize && !shrunk_ &&
            static_cast<QWidget*>(watched)->size() == QSize(1, 1)) {
            shrunk_ = true;
            shown_.start(kNewPictureShownMs);
        }
        return false;
    }

private:
    bool shrunk_ = false;
    QTimer shown_;
};

void shrinkToNothing(QWidget& window) {
    // weston draws a window without a frame as its inside and a faint shadow around it.
    advertiseFrameHints(window, FormBorder::None);
    ShrinkWatch watch;  // removed from the window's filters as it goes
    const QPointer<QWidget> guard(&window);
    window.installEventFilter(&watch);
    window.setFixedSize(1, 1);
    // Events are handled here rather than in an event loop of its own, which would end at
    // once were the program ending (the main window is hidden as the game ends). The
    // timers wake the wait.
    QTimer giveUp;
    giveUp.setSingleShot(true);
    giveUp.start(kShrinkWaitMs);
    while (guard && giveUp.isActive() && !watch.done())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents |
                                        QEventLoop::WaitForMoreEvents);
}

}  // namespace

void leaveScreenAtOnce(QWidget& window) {
    // A window shrunk already is off the screen (it is closed again as it is being hidden).
    if (!window.isWindow() || !window.isVisible() || window.size() == QSize(1, 1) ||
        !picturesOutliveWindows())
        return;
    // weston moves the picture of a window it does not manage with the window, at once.
    if (window.windowFlags() & Qt::BypassWindowManagerHint) {
        window.move(kOffScreen, kOffScreen);
        return;
    }
    shrinkToNothing(window);
}

}  // namespace platform
