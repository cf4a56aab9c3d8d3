// The warning that the best-times file could not take a change.
#include "dialogs/best_times_warning.h"

#include <QIcon>
#include <QPixmap>
#include <QPushButton>

#include "platform/controls.h"
#include "platform/fonts_and_colours.h"

namespace dialogs {

namespace {

// The three texts go in through one arg() call, which fills the places in a single pass: a "%3"
// inside a file path stays as it is, where chained calls would replace it with the reason.
QString failureText(const char* what, const std::string& file,
                    const platform::WriteResult& result) {
    return QString("%1: the best-times file could not be written.\n\n%2\n\nReason: %3.")
        .arg(what, QString::fromStdString(file), QString::fromStdString(result.reason()));
}

}  // namespace

BestTimesWarning::BestTimesWarning(QWidget& parent, const QString& text)
    : QMessageBox(QMessageBox::Warning, "Tilewarp", text, QMessageBox::Ok, &parent) {
    setWindowIcon(QIcon(QPixmap::fromImage(platform::programIcon())));
    setFont(platform::msSansSerif(8.25, false));
    setWindowModality(Qt::ApplicationModal);
    // button() gives null when the box holds no such button, hence the check before its caption is
    // replaced.
    if (QAbstractButton* ok = button(QMessageBox::Ok)) ok->setText("Ok");
}

// The box lives on the stack and exec() blocks until it closes, so it is gone when the caller goes
// on; the parent must outlive the call.
void showBestTimesWarning(QWidget& parent, const QString& text) {
    BestTimesWarning warning(parent, text);
    warning.exec();
}

QString timeNotKeptText(const std::string& file, const platform::WriteResult& result) {
    return failureText("Your time could not be kept", file, result);
}

QString timesNotClearedText(const std::string& file, const platform::WriteResult& result) {
    return failureText("The best times could not be cleared", file, result);
}

QString noBestTimesFileText() { return "Best times cannot be kept: no home folder."; }

}  // namespace dialogs
