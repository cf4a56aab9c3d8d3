// The warning that the best-times file could not take a change.
#include "dialogs/best_times_warning.h"

#include <QEvent>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

#include "platform/controls.h"
#include "platform/fonts_and_colours.h"

namespace dialogs {

namespace {

// How wide a message box lets its message run before it wraps it, on a screen of a thousand
// pixels or more.
constexpr int kMessageWidthPixels = 500;

QString failureText(const QString& what, const std::string& file,
                    const platform::WriteResult& result) {
    return BestTimesWarning::tr(
               "%1: the best-times file could not be written.\n\n%2\n\nReason: %3.")
        .arg(what, QString::fromStdString(file), QString::fromStdString(result.reason()));
}

}  // namespace

BestTimesWarning::BestTimesWarning(QWidget& parent, const QString& text)
    : QMessageBox(QMessageBox::Warning, tr("Tilewarp"), text, QMessageBox::Ok, &parent) {
    setWindowIcon(QIcon(QPixmap::fromImage(platform::programIcon())));
    setFont(platform::msSansSerif(8.25, false));
    setWindowModality(Qt::ApplicationModal);
    if (QAbstractButton* ok = button(QMessageBox::Ok)) ok->setText(tr("Ok"));
}

bool BestTimesWarning::event(QEvent* event) {
    // Qt sizes a message box to its screen as the box shows and whenever its layout changes. On
    // a screen without a mode that size has no width, and Qt takes a window of no size off the
    // screen until it has a size again: after a layout change the box, already on the screen,
    // was unmapped, and the window manager could be left without it. There the box's layout
    // changes are taken without Qt's sizing, and the box keeps the size given it here.
    if (event->type() == QEvent::LayoutRequest && onScreenWithoutMode()) {
        const bool handled = QDialog::event(event);
        sizeAsOnAnOrdinaryScreen(false);
        return handled;
    }
    const bool handled = QMessageBox::event(event);
    // Before the box is mapped: the size of no width that Qt gives it as it shows does not
    // reach the screen.
    if (event->type() == QEvent::Show && onScreenWithoutMode()) sizeAsOnAnOrdinaryScreen(true);
    return handled;
}

bool BestTimesWarning::onScreenWithoutMode() const {
    return screen() && screen()->availableGeometry().isEmpty();
}

void BestTimesWarning::sizeAsOnAnOrdinaryScreen(bool showing) {
    // Qt fits a message box into its screen's available geometry. A screen without a mode (a
    // headless or VNC server, the only monitor off) has none, and the box came out 0 pixels
    // wide: a window the system never maps. It then takes the size an ordinary screen gives
    // it, centred over the window it warns about.
    if (!layout()) return;
    auto* message = findChild<QLabel*>("qt_msgbox_label");
    if (!message) return;
    // Whether the message wraps is settled as the box shows. A change of the wrapping is a
    // change of the layout, which would bring this back at once, and again, for as long as
    // the box stands.
    if (showing) {
        message->setWordWrap(false);
        layout()->activate();
        if (layout()->totalMinimumSize().width() > kMessageWidthPixels) {
            message->setWordWrap(true);
            layout()->activate();
        }
    }
    int width = layout()->totalMinimumSize().width();
    if (message->wordWrap()) width = std::max(kMessageWidthPixels, width);
    const int height = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width)
                                                     : layout()->totalMinimumSize().height();
    setFixedSize(width, height);
    if (showing && parentWidget()) {
        // Centred over the window, but never beyond the screen's left or top edge, where a
        // box wider than a window at the screen's corner would lose its icon.
        const QRect over = parentWidget()->window()->frameGeometry();
        const QPoint centred = over.center() - QPoint(width / 2, height / 2);
        move(std::max(0, centred.x()), std::max(0, centred.y()));
    }
}

// The box lives on the stack and exec() blocks until it closes, so it is gone when the caller goes
// on; the parent must outlive the call.
void showBestTimesWarning(QWidget& parent, const QString& text) {
    BestTimesWarning warning(parent, text);
    warning.exec();
}

QString timeNotKeptText(const std::string& file, const platform::WriteResult& result) {
    return failureText(BestTimesWarning::tr("Your time could not be kept"), file, result);
}

QString timesNotClearedText(const std::string& file, const platform::WriteResult& result) {
    return failureText(BestTimesWarning::tr("The best times could not be cleared"), file, result);
}

QString noBestTimesFileText() {
    return BestTimesWarning::tr("Best times cannot be kept: no home folder.");
}

}  // namespace dialogs
