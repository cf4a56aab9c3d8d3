// A window of the game: a top-level widget placed and sized in twips by its outer size
// (frame and title bar included), shown modelessly or modally, and unloaded by the game.
#include "platform/form.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPointer>
#include <algorithm>

#include "platform/reader.h"
#include "platform/twips.h"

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
    // client is sized again so that the outer size is the one the game asked for.
    if (!hasOuterRequest_ || !isVisible()) return;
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

void Form::showModeless() {
    ensureLoaded();
    show();
}

void Form::showModal() {
    ensureLoaded();
    if (unloaded_) return;
    setWindowModality(Qt::ApplicationModal);
    show();
    // With no window manager nothing stacks a new window: raise it above its parent.
    if (QGuiApplication::platformName() != "offscreen") raise();
    activateWindow();
    QEventLoop loop;
    modalLoop_ = &loop;
    QPointer<Form> guard(this);
    loop.exec(QEventLoop::DialogExec);
    if (guard) modalLoop_ = nullptr;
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
    followFrameMargins();
}

}  // namespace platform
