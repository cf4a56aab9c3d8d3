// The warning that the best-times file could not take a change: a small modal message above
// the window that made the change, naming the file and the reason.
#pragma once

#include <QMessageBox>
#include <string>

#include "platform/profile.h"

namespace dialogs {

class BestTimesWarning : public QMessageBox {
    Q_OBJECT
public:
    BestTimesWarning(QWidget& parent, const QString& text);

protected:
    bool event(QEvent* event) override;

private:
    bool onScreenWithoutMode() const;
    void sizeAsOnAnOrdinaryScreen(bool showing);
};

// Shows the warning modally above the parent; returns once the player has pressed its Ok.
void showBestTimesWarning(QWidget& parent, const QString& text);

// What the player is told when a new time, or Clear Times, did not reach the file.
QString timeNotKeptText(const std::string& file, const platform::WriteResult& result);
QString timesNotClearedText(const std::string& file, const platform::WriteResult& result);
// What the player is told when there is no folder to keep best times in.
QString noBestTimesFileText();

}  // namespace dialogs
