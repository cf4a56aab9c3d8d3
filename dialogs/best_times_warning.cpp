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
    const bool handled = QMessageBox::event(event);
    // Qt sizes the box as it shows and whenever its layout changes.
    if (event->type() == QEvent::Show || event->type() == QEvent::LayoutRequest)
        sizeAsOnAnOrdinaryScreen(event->type() == QEvent::Show);
    return handled;
}

void BestTimesWarning::sizeAsOnAnOrdinaryScreen(bool showing) {
    // Qt fits a message box into its screen's available geometry. A screen without a mode (a
    // headless or VNC server, the only monitor off) has none, and the box came out 0 pixels
    // wide: a window the system never maps. It then takes the size an ordinary screen gives
    // it, centred over the window it warns about.
    if (!screen() || !screen()->availableGeometry().isEmpty() || !layout()) return;
    auto* message = findChild<QLabel*>("qt_msgbox_label");
    if (!message) return;
    message->setWordWrap(false);
    layout()->activate();
    int width = layout()->totalMinimumSize().width();
    if (width > kMessageWidthPixels) {
        message->setWordWrap(true);
        layout()->activate();
        width = std::max(kMessageWidthPixels, layout()->totalMinimumSize().width());
    }
    const int height = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width)
                                                     : layout()->totalMinimumSize().height();
    setFixedSize(width, height);
    if (showing && parentWidget()) {
        const QRect over = parentWidget()->window()->frameGeometry();
        move(over.center() - QPoint(width / 2, height / 2));
    }
}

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
