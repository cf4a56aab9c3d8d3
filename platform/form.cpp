// A window of the game: a top-level widget placed and sized in twips by its outer size
// (frame and title bar included), shown modelessly or modally, and unloaded by the game.
#include "platform/form.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <algorithm>

#include "platform/reader.h"
#include "platform/twips.h"
#include "platform/window_functions.h"

namespace platform {

namespace {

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
            // A tool window has no taskbar entry and stays above its parent.
            return (hasParent ? Qt::Tool : Qt::Window) | Qt::FramelessWindowHint;
    }
    return Qt::Window;
}

bool isFixed(FormBorder border) { return border != FormBorder::SizableNoControls; }

}  // namespace

Form::Form(QWidget* parent, FormBorder border, CloseRequest closeRequest)
    : QWidget(parent, flagsFor(border, parent != nullptr)),
      border_(border),
      closeRequest_(closeRequest) {
    setAttribute(Qt::WA_DeleteOnClose, false);
    installReaderSupport();
}

Form::~Form() {
    if (modalLoop_) modalLoop_->quit();
}

void Form::moveOuter(double left, double top, double width, double height) {
    outerRequestPixels_ = pixelRect(left, top, width, height);
    hasOuterRequest_ = true;
    applyOuterGeometry();
}

QMargins Form::currentFrameMargins() const {
    if (!isVisible()) return appliedMargins_;
    const QRect outer = frameGeometry();
    const QRect inner = geometry();
    return QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                    outer.right() - inner.right(), outer.bottom() - inner.bottom());
}

void Form::applyOuterGeometry() {
    const QMargins margins = currentFrameMargins();
    appliedMargins_ = margins;
    const QSize client(std::max(outerRequestPixels_.width() - margins.left() - margins.right(),
                                minimumClient_.width()),
                       std::max(outerRequestPixels_.height() - margins.top() - margins.bottom(),
                                minimumClient_.height()));
    appliedClient_ = client;
    if (isFixed(border_)) {
        setFixedSize(client);
    } else {
        resize(client);
    }
    // A window's position is that of its frame.
    move(outerRequestPixels_.topLeft());
}

void Form::followFrameMargins() {
    // The frame is known only once the window manager has mapped the window; then the
    // client is sized again so that the outer size is the one the game asked for. A client
    // of another size has been sized by the window manager or the player (maximised, say),
    // and is left as it is: following a maximised frame would half undo the maximising.
    if (!hasOuterRequest_ || !isVisible() || size() != appliedClient_) return;
    if (currentFrameMargins() != appliedMargins_) applyOuterGeometry();
}

double Form::leftTwips() const { return twipsX(frameGeometry().x()); }
double Form::topTwips() const { return twipsY(frameGeometry().y()); }
double Form::outerWidthTwips() const { return twipsX(frameGeometry().width()); }
double Form::outerHeightTwips() const { return twipsY(frameGeometry().height()); }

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
    ensureLoaded();
    if (unloaded_) return;
    setWindowModality(Qt::ApplicationModal);
    show();
    // With no window manager nothing stacks a new window: raise it above its parent.
    if (QGuiApplication::platformName() != "offscreen") raise();
    activateWindow();
    QPointer<QWidget> owner(parentWidget() ? parentWidget()->window() : nullptr);
    if (owner) owner->installEventFilter(this);
    QEventLoop loop;
    modalLoop_ = &loop;
    QPointer<Form> guard(this);
    loop.exec(QEventLoop::DialogExec);
    if (guard) modalLoop_ = nullptr;
    if (guard && owner) owner->removeEventFilter(this);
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
    // The window this modal form stands above has been restored: the form comes back with it.
    if (event->type() == QEvent::WindowStateChange && modalLoop_ &&
        !(static_cast<QWidget*>(watched)->windowState() & Qt::WindowMinimized)) {
        QTimer::singleShot(0, this, [this] { bringBackFromMinimised(); });
    }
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
    // Closing (rather than hiding) lets the application end when the last window goes.
    close();
}

void Form::closeEvent(QCloseEvent* event) {
    if (unloaded_) {
        event->accept();
        return;
    }
    if (closeRequest_ == CloseRequest::Unload) {
        markUnloaded();
        event->accept();
        return;
    }
    event->ignore();
    closeRequestIgnored();
}

void Form::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    followFrameMargins();
}

void Form::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    followFrameMargins();
}

void Form::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Before the window is mapped, so that the window manager frames it right from the start.
    advertiseFrameHints(*this, border_);
    followFrameMargins();
}

}  // namespace platform
