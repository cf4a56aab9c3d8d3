// A window of the game: a top-level widget placed and sized in twips by its outer size
// (frame and title bar included), shown modelessly or modally, and unloaded by the game.
#include "platform/form.h"

#include <sys/eventfd.h>
#include <unistd.h>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/reader.h"
#include "platform/screen_leaving.h"
#include "platform/twips.h"
#include "platform/window_functions.h"
#include "rules/check.h"

namespace platform {

namespace {

// How long a modal form waits at most for the window it opens over to be painted first.
constexpr int kOwnerPaintWait = 500;  // milliseconds

// How often a shown window that is not yet on the screen looks whether its map request has
// been left unanswered. A window manager answers within milliseconds.
constexpr int kMapRequestCheckInterval = 500;  // milliseconds

Qt::WindowFlags flagsFor(FormBorder border, bool hasParent) {
    const Qt::WindowFlags noButtons = Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    switch (border) {
        case FormBorder::FixedWithMinimize:
            return Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;
        case FormBorder::FixedNoControls:
            return Qt::Dialog | noButtons | Qt::MSWindowsFixedSizeDialogHint;
        case FormBorder::SizableNoControls:
            return Qt::Dialog | noButtons;
        case FormBorder::None:
            // A tool window has no taskbar entry and stays above its parent. weston's window
            // manager would put a bar where it likes, and weston 14 dies when a managed tool
            // window is moved (ARCHITECTURE.md): a bar it does not manage stands where the game
            // puts it. Everywhere else a bar is managed: one that is not stands above every
            // other program's window, and mutter, not told of the keyboard focus the game
            // gives it, believes that no window has the keyboard.
            if (hasParent && windowManagerIgnoresPlaces())
                return Qt::Tool | Qt::FramelessWindowHint | Qt::BypassWindowManagerHint;
            return (hasParent ? Qt::Tool : Qt::Window) | Qt::FramelessWindowHint;
    }
    return Qt::Window;
}

bool isFixed(FormBorder border) { return border != FormBorder::SizableNoControls; }

// The classic frame each border was designed with, in pixels: the fixed border's 3 and the
// sizable border's 4 on every side, and the 19-pixel title bar above.
QMargins designedFrame(FormBorder border) {
    switch (border) {
        case FormBorder::FixedWithMinimize:
        case FormBorder::FixedNoControls:
            return QMargins(3, 3 + 19, 3, 3);
        case FormBorder::SizableNoControls:
            return QMargins(4, 4 + 19, 4, 4);
        case FormBorder::None:
            break;
    }
    return {};
}

QMargins marginsBetween(const QRect& outer, const QRect& inner) {
    return QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                    outer.right() - inner.right(), outer.bottom() - inner.bottom());
}

// A window's outer rectangle on the screen: its frame, less a shadow drawn around it.
QRect outerFrame(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    return frame.marginsRemoved(frameShadow(marginsBetween(frame, window.geometry())));
}

QSize lessFrame(QSize outer, QMargins frame) {
    return QSize(outer.width() - frame.left() - frame.right(),
                 outer.height() - frame.top() - frame.bottom());
}

// The modal showings running, innermost last. A form destroyed inside its own showing (its
// loop still running) empties its entry as its destruction begins (forgetModalForm): the
// entry stays empty until the showing ends, never dangling, nor pointing at the widget the
// form's destruction leaves for a moment.
std::vector<Form*>& modalForms() {
    static std::vector<Form*> forms;
    return forms;
}

void forgetModalForm(const Form* form) {
    for (Form*& entry : modalForms())
        if (entry == form) entry = nullptr;
}

// The innermost modal form that still exists; null when none does.
Form* innermostModalForm() {
    for (auto it = modalForms().rbegin(); it != modalForms().rend(); ++it)
        if (*it) return *it;
    return nullptr;
}

// The innermost modal form that has not been unloaded, or none.
const Form* liveModalForm() {
    const auto live = std::find_if(modalForms().rbegin(), modalForms().rend(),
                                   [](const Form* form) { return form && !form->isUnloaded(); });
    return live == modalForms().rend() ? nullptr : *live;
}

// While it lives, the form holds the other windows as its modal showing does. Showings nest,
// and a form may hold for a while inside its own showing: each ends only its own entry.
class HoldingOtherWindows {
public:
    explicit HoldingOtherWindows(Form* form) {
        modalForms().push_back(form);
        entry_ = modalForms().size() - 1;
    }
    // The showings inside this one have ended before it: its entry is the last.
    ~HoldingOtherWindows() {
        TILEWARP_CHECK(modalForms().size() == entry_ + 1);
        modalForms().pop_back();
    }
    HoldingOtherWindows(const HoldingOtherWindows&) = delete;
    HoldingOtherWindows& operator=(const HoldingOtherWindows&) = delete;

private:
    size_t entry_;
};

// The end of a piece of work told across threads: the work's thread counts it into an
// eventfd that the interface thread watches. Shared by both, so that either may go first.
class WorkDone {
public:
    WorkDone() : fd_(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}
    ~WorkDone() {
        if (fd_ >= 0) ::close(fd_);
    }
    WorkDone(const WorkDone&) = delete;
    WorkDone& operator=(const WorkDone&) = delete;

    int fd() const { return fd_; }
    void tell() const {
        const std::uint64_t one = 1;
        [[maybe_unused]] const ssize_t told = ::write(fd_, &one, sizeof one);
    }
    bool told() const {
        std::uint64_t count = 0;
        return ::read(fd_, &count, sizeof count) == sizeof count;
    }

private:
    int fd_;
};

bool isInputEvent(QEvent::Type type) {
    switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Shortcut:
        case QEvent::ShortcutOverride:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
            return true;
        default:
            return false;
    }
}

// Qt blocks the input of the windows below a modal one once the window system shows it; a
// window manager that frames the modal window wrongly may never show it, and a reader's
// action never goes through that blocking. This filter holds them all back itself.
class ModalInputHold : public QObject {
public:
    static void installOnce() {
        static ModalInputHold* hold = nullptr;
        if (hold) return;
        hold = new ModalInputHold(qApp);
        qApp->installEventFilter(hold);
        onFocusOffered(keepModalFormActive);
    }

protected:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!innermostModalForm()) return false;
        const QEvent::Type type = event->type();
        if (type == QEvent::WindowActivate) keepUnmanagedFormOnTop(watched);
        if (!isInputEvent(type)) return false;
        // A shortcut goes to its action, which belongs to a window.
        QObject* owner = qobject_cast<QAction*>(watched) ? watched->parent() : watched;
        auto* widget = qobject_cast<QWidget*>(owner);
        if (!widget || !Form::heldByModalForm(*widget)) return false;
        if (type == QEvent::KeyPress || type == QEvent::KeyRelease)
            passKeyToModalForm(*static_cast<QKeyEvent*>(event));
        // The click raised the window it went to.
        if (type == QEvent::MouseButtonPress) keepUnmanagedFormOnTop(widget->window());
        return true;
    }

private:
    // XWayland's window manager raises a window it activates or is clicked above every
    // other X window, also above one it does not manage, which then no longer gets the
    // pointer: a bar is raised again whenever a window it holds is activated or clicked.
    static void keepUnmanagedFormOnTop(QObject* activated) {
        Form* innermost = innermostModalForm();
        auto* window = qobject_cast<QWidget*>(activated);
        if (!innermost || !(innermost->windowFlags() & Qt::BypassWindowManagerHint) || !window ||
            !window->isWindow() || !Form::heldByModalForm(*window))
            return;
        QTimer::singleShot(0, innermost, [innermost] {
            if (!innermost->isUnloaded() && innermost->isVisible()) innermost->raise();
        });
    }

    // A window manager that is not told that a form is modal gives the keyboard to a window
    // it holds when the player clicks it: the form takes it back, as Qt's modality and a
    // window manager that knows do. Activated as of the click, which mutter's focus stealing
    // prevention lets through.
    static void keepModalFormActive(QWidget& offered) {
        Form* innermost = innermostModalForm();
        if (!innermost || !innermost->modalUntoldToWindowManager() || innermost->isUnloaded() ||
            !innermost->isVisible() || !offered.isWindow() || !Form::heldByModalForm(offered))
            return;
        innermost->activateWindow();
    }

    // A window manager that does not give the keyboard to a window it does not manage (a
    // bar, on XWayland) leaves it with the held window: the key goes to the modal form.
    static void passKeyToModalForm(const QKeyEvent& key) {
        Form* innermost = innermostModalForm();
        if (!innermost || innermost->isUnloaded() || !innermost->isVisible()) return;
        QWidget* target = innermost->focusWidget();
        if (!target) target = innermost;
        QKeyEvent copy(key.type(), key.key(), key.modifiers(), key.nativeScanCode(),
                       key.nativeVirtualKey(), key.nativeModifiers(), key.text(),
                       key.isAutoRepeat(), static_cast<quint16>(key.count()));
        QCoreApplication::sendEvent(target, &copy);
    }
};

}  // namespace

QSize clientSize(FormBorder border, QSize outer, QMargins margins, QSize minimum) {
    if (border == FormBorder::None) return outer;
    return lessFrame(outer, margins)
        .expandedTo(lessFrame(outer, designedFrame(border)))
        .expandedTo(minimum);
}

int desktopOffset(FormBorder border, int askedOuterTop, int clientTop) {
    return std::max(0, clientTop - askedOuterTop - designedFrame(border).top());
}

bool Form::heldByModalForm(const QWidget& widget) {
    // A form that has been unloaded holds nothing, though its handler may still run.
    const Form* live = liveModalForm();
    if (!live) return false;
    // A modal window opened meanwhile (a message box) is held by Qt's own rule.
    if (widget.window()->isModal()) return false;
    // The innermost modal form takes input, and so do the windows that stand above it.
    for (const QWidget* w = widget.window(); w; w = w->parentWidget()) {
        if (w == live) return false;
    }
    return true;
}

Form::Form(QWidget* parent, FormBorder border, CloseRequest closeRequest)
    : QWidget(parent, flagsFor(border, parent != nullptr)),
      border_(border),
      closeRequest_(closeRequest) {
    setAttribute(Qt::WA_DeleteOnClose, false);
    installReaderSupport();
    prepareFrameHints();
    mapRequestCheck_.setInterval(kMapRequestCheckInterval);
    connect(&mapRequestCheck_, &QTimer::timeout, this, &Form::repeatMapRequest);
}

Form::~Form() {
    forgetModalForm(this);
    if (modalLoop_) modalLoop_->quit();
}

void Form::moveOuter(double left, double top, double width, double height) {
    outerRequestPixels_ = pixelRect(left, top, width, height).translated(0, screenTopInsetPixels());
    hasOuterRequest_ = true;
    applyOuterGeometry();
}

QMargins Form::currentFrameMargins() const {
    if (!isVisible()) return appliedMargins_;
    return marginsBetween(outerFrame(*this), geometry());
}

QSize Form::clientFor(QMargins margins) const {
    return clientSize(border_, outerRequestPixels_.size(), margins, minimumClient_);
}

void Form::applyOuterGeometry() {
    const QMargins margins = currentFrameMargins();
    appliedMargins_ = margins;
    const QSize client = clientFor(margins);
    appliedClient_ = client;
    if (isFixed(border_)) {
        setFixedSize(client);
    } else {
        resize(client);
    }
    // A window's position is that of its frame, shadow included.
    const QMargins shadow = frameShadow(marginsBetween(frameGeometry(), geometry()));
    move(outerRequestPixels_.topLeft() - QPoint(shadow.left(), shadow.top()));
}

void Form::followFrameMargins() {
    // The frame is known only once the window manager has mapped the window; then the
    // client is sized again so that the outer size is the one the game asked for. A client
    // of another size has been sized by the window manager or the player (maximised, say),
    // and is left as it is: following a maximised frame would half undo the maximising.
    if (!hasOuterRequest_ || !isVisible() || size() != appliedClient_) return;
    if (currentFrameMargins() != appliedMargins_) applyOuterGeometry();
}

double Form::leftTwips() const { return twipsX(outerFrame(*this).x()); }
double Form::topTwips() const { return twipsY(outerFrame(*this).y() - screenTopInsetPixels()); }
double Form::outerWidthTwips() const { return twipsX(outerFrame(*this).width()); }
double Form::outerHeightTwips() const { return twipsY(outerFrame(*this).height()); }
double Form::givenOuterWidthTwips() const {
    return hasOuterRequest_ ? twipsX(outerRequestPixels_.width()) : outerWidthTwips();
}

void Form::ensureLoaded() {
    if (loaded_) return;
    loaded_ = true;
    load();
}

bool Form::ownerUnloaded() const {
    for (const QWidget* above = parentWidget(); above; above = above->parentWidget()) {
        const auto* form = qobject_cast<const Form*>(above);
        if (form && form->isUnloaded()) return true;
    }
    return false;
}

void Form::showModeless() {
    if (ownerUnloaded()) unloaded_ = true;
    if (unloaded_) return;
    ensureLoaded();
    show();
}

void Form::showModal() {
    if (ownerUnloaded()) unloaded_ = true;
    if (unloaded_) return;
    // Each wait below runs events, among which the form may be unloaded or even destroyed.
    const QPointer<Form> guard(this);
    // The form places itself by the window it stands above, once the desktop has placed that.
    waitForOwnerInPlace();
    if (!guard) return;
    if (ownerUnloaded()) unloaded_ = true;
    if (unloaded_) return;
    ensureLoaded();
    if (!guard || unloaded_) return;
    placeAgainOnceOwnerPlaced();
    // Qt drops the keys of a window a modal one blocks, and tells the window manager that the
    // window is modal. A window no window manager manages never gets the keyboard on
    // XWayland; mutter attaches a dialog it is told is modal to the main window, centred over
    // it, away from its place. There the game holds the other windows itself, passes their
    // keys on to the form, and keeps their close requests from them.
    const bool unmanaged = windowFlags() & Qt::BypassWindowManagerHint;
    modalUntoldToWindowManager_ = !unmanaged && windowManagerAttachesModalDialogs();
    if (!unmanaged && !modalUntoldToWindowManager_) setWindowModality(Qt::ApplicationModal);
    show();
    // With no window manager nothing stacks a new window: raise it above its parent.
    if (QGuiApplication::platformName() != "offscreen") raise();
    activateWindow();
    QPointer<QWidget> owner(parentWidget() ? parentWidget()->window() : nullptr);
    if (owner) owner->installEventFilter(this);
    QEventLoop loop;
    modalLoop_ = &loop;
    ModalInputHold::installOnce();
    {
        const HoldingOtherWindows holding(this);
        loop.exec(QEventLoop::DialogExec);
    }
    if (!guard) return;  // destroyed inside its showing: its destructor ended the loop
    modalLoop_ = nullptr;
    if (owner) owner->removeEventFilter(this);
}

void Form::placeAgainOnceOwnerPlaced() {
    auto* owner = parentWidget() ? qobject_cast<Form*>(parentWidget()->window()) : nullptr;
    if (!owner || owner->firstPlace_) return;
    connect(owner, &Form::placedByDesktop, this, [this] {
        if (!unloaded_) place();
    });
}

void Form::waitForOwnerInPlace() {
    // The window a modal form opens over at start-up has only just been shown: its first
    // painting waits for the window system's go-ahead, and a form shown meanwhile would be
    // made, stacked and drawn before it; and a window manager may frame and place it only after
    // that (kwin). The owner is placed and drawn first; a window that never comes to the screen
    // holds the form up for a moment only. The player's input waits, as it would for the form.
    auto* owner = parentWidget() ? qobject_cast<Form*>(parentWidget()->window()) : nullptr;
    if (!owner || owner->firstPlace_ || !owner->isVisible() || owner->isUnloaded()) return;
    QEventLoop wait;
    connect(owner, &Form::placedByDesktop, &wait, &QEventLoop::quit);
    connect(owner, &Form::unloaded, &wait, &QEventLoop::quit);
    connect(this, &Form::unloaded, &wait, &QEventLoop::quit);
    // A timer of its own, stopped on return: a single-shot one would still wake the program
    // later.
    QTimer giveUp;
    giveUp.setSingleShot(true);
    connect(&giveUp, &QTimer::timeout, &wait, &QEventLoop::quit);
    giveUp.start(kOwnerPaintWait);
    // Held as it will be by the form: a reader's press on the owner is not taken meanwhile.
    ModalInputHold::installOnce();
    const HoldingOtherWindows holding(this);
    wait.exec(QEventLoop::ExcludeUserInputEvents);
}

bool Form::waitForWork(std::function<void()> work) {
    if (ownerUnloaded()) unloaded_ = true;
    if (unloaded_) return false;
    const auto done = std::make_shared<const WorkDone>();
    std::thread worker;
    if (done->fd() >= 0) {
        try {
            worker = std::thread([done, work] {
                work();
                done->tell();
            });
        } catch (const std::system_error&) {
            // No thread to be had: the work is done here, the windows waiting for it.
        }
    }
    if (!worker.joinable()) {
        work();
        return true;
    }
    QEventLoop wait;
    QSocketNotifier finished(done->fd(), QSocketNotifier::Read);
    connect(&finished, &QSocketNotifier::activated, &wait, &QEventLoop::quit);
    for (QWidget* above = this; above; above = above->parentWidget()) {
        if (auto* form = qobject_cast<Form*>(above))
            connect(form, &Form::unloaded, &wait, &QEventLoop::quit);
    }
    ModalInputHold::installOnce();
    {
        const HoldingOtherWindows holding(this);
        wait.exec(QEventLoop::ExcludeUserInputEvents);
    }
    if (done->told()) {
        worker.join();
        return true;
    }
    worker.detach();
    return false;
}

bool Form::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    // The window's own painting comes first, then its controls' and the flush to the screen
    // within the same sync: once this returns to the event loop, the window is on the screen.
    if (event->type() == QEvent::Paint && !painted_) {
        painted_ = true;
        emit firstPainted(QPrivateSignal());
        notePlacement();
    }
    return handled;
}

void Form::notePlacement() {
    // The desktop has placed the window once it has been painted, in the frame of a window
    // manager that frames it (asked once, when first needed), with the frame's top on the
    // screen: kwin first frames a window around the inside where the game asked for the
    // outer edge, the title bar above the screen, then moves it down. Qt's idea of the place
    // may by then be the one the game asked for again: the X server has the one the window
    // manager gave. Without a window manager that frames it, the window stands where it is.
    if (firstPlace_ || !painted_ || !isVisible()) return;
    if (!toBeFramed_)
        toBeFramed_ =
            border_ != FormBorder::None && hasOuterRequest_ && windowManagerReportsPlaces();
    if (!*toBeFramed_) {
        if (windowManagerIgnoresPlaces()) {
            notePlacementInWestonFrame();
            return;
        }
        placedAt(geometry().topLeft());
        return;
    }
    const QMargins frame = currentFrameMargins();
    if (frame.isNull()) return;
    const QPoint client = clientOriginOnScreen(*this).value_or(geometry().topLeft());
    if (client.y() - frame.top() < screen()->geometry().top()) return;
    placedAt(client);
}

void Form::notePlacementInWestonFrame() {
    // weston's window manager puts the frame it draws where the game asked for the window's
    // outer edge, below weston's panel (screenTopInsetPixels), and tells the window of its
    // frame on weston 14 alone. The inside stands where it stands in that frame, which the X
    // server has once weston has framed the window: lower than in the classic frame, weston's
    // title bar being taller.
    if (border_ == FormBorder::None || !hasOuterRequest_) {
        placedAt(outerRequestPixels_.topLeft());
        return;
    }
    const std::optional<QPoint> inFrame = clientOriginInFrame(*this);
    if (inFrame) placedAt(outerRequestPixels_.topLeft() + *inFrame);
}

void Form::placedAt(QPoint client) {
    firstPlace_ = client;
    if (hasOuterRequest_)
        desktopOffset_ = desktopOffset(border_, outerRequestPixels_.top(), client.y());
    emit placedByDesktop(QPrivateSignal());
}

void Form::setVisible(bool visible) {
    if (!visible && unloaded_) {
        const QPointer<Form> guard(this);
        leaveScreenAtOnce(*this);
        if (!guard) return;
    }
    QWidget::setVisible(visible);
}

void Form::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) windowStateChanged();
}

void Form::windowStateChanged() {
    // No border of the game has a maximise function: a window manager that maximises (or
    // fills the screen with) a window anyway is asked to put it back as it was.
    const Qt::WindowStates filling = Qt::WindowMaximized | Qt::WindowFullScreen;
    if (windowState() & filling) {
        QTimer::singleShot(0, this, [this, filling] {
            if (!(windowState() & filling)) return;
            // The window manager puts back the size and place it had before.
            setWindowState(windowState() & ~filling);
        });
    }
    if (modalLoop_ && (windowState() & Qt::WindowMinimized)) {
        // A minimised modal window would leave a game that takes no input, perhaps with
        // nothing on the screen at all.
        QTimer::singleShot(0, this, [this] { bringBackFromMinimised(); });
    }
}

bool Form::eventFilter(QObject* watched, QEvent* event) {
    // The window this modal form stands above has been restored, and the form comes back
    // with it; or it has been minimised alone (kwin minimises no modal window with it), and
    // comes back at once, as the form does.
    if (event->type() == QEvent::WindowStateChange && modalLoop_)
        QTimer::singleShot(0, this, [this] { bringBackFromMinimised(); });
    return QWidget::eventFilter(watched, event);
}

void Form::bringBackFromMinimised() {
    if (!modalLoop_ || unloaded_) return;
    QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
    if (owner && (owner->windowState() & Qt::WindowMinimized))
        owner->setWindowState(owner->windowState() & ~Qt::WindowMinimized);
    if (!(windowState() & Qt::WindowMinimized) && isVisible()) return;
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void Form::markUnloaded() {
    unloaded_ = true;
    if (modalLoop_) modalLoop_->quit();
    emit unloaded();
}

void Form::unload() {
    if (unloaded_) return;
    markUnloaded();
    // Closing (rather than hiding) lets the application end when the last window goes. The
    // form marked unloaded accepts its own close event: the result is always true.
    close();
}

void Form::closeEvent(QCloseEvent* event) {
    if (unloaded_) {
        event->accept();
        return;
    }
    // Qt refuses a window's close request while its modality holds the window; where the game
    // holds it alone, so does the game.
    const Form* live = liveModalForm();
    if (live && live->modalUntoldToWindowManager_ && heldByModalForm(*this)) {
        event->ignore();
        return;
    }
    if (closeRequest_ == CloseRequest::Unload) {
        markUnloaded();
        event->accept();
        return;
    }
    event->ignore();
}

void Form::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    notePlacement();
    followFrameMargins();
}

void Form::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Back at its own size after a maximising on Wayland, the window is fixed again. Not
    // before: until the compositor has its normal state back, the size must be its own.
    if (watchesWaylandStates_ && size() == appliedClient_ && maximumSize() != appliedClient_ &&
        !(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        setFixedSize(appliedClient_);
    notePlacement();
    followFrameMargins();
}

void Form::letWaylandMaximiseSafely() {
    // On Wayland, Qt draws the title bars itself, with a maximise button on every window.
    // A maximised window must take the compositor's size, or the compositor ends the
    // connection: a fixed window lets go of its size the moment it asks to be maximised
    // (windowStateChanged then asks for the normal state at once), and is fixed again once
    // it is back at its own size.
    if (watchesWaylandStates_ || !isFixed(border_) || !windowHandle() ||
        !QGuiApplication::platformName().startsWith("wayland"))
        return;
    watchesWaylandStates_ = true;
    connect(
        windowHandle(), &QWindow::windowStateChanged, this,
        [this](Qt::WindowState state) {
            if (state == Qt::WindowMaximized || state == Qt::WindowFullScreen)
                setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        },
        Qt::DirectConnection);
}

void Form::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    letWaylandMaximiseSafely();
    // Before the window is mapped, so that the window manager frames it right from the start.
    advertiseFrameHints(*this, border_);
    followFrameMargins();
    mapRequestCheck_.start();
}

void Form::repeatMapRequest() {
    // A game whose window a window manager never maps would wait, unseen, for input that
    // cannot come. Once the window is mapped or managed, it is left to the window manager.
    if (!isVisible() || !askAgainToBeMapped(*this)) mapRequestCheck_.stop();
}

}  // namespace platform
