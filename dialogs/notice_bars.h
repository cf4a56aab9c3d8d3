// The two notice bars laid across the main window's lower edge: the solution notice at
// the start of every game and the congratulations bar after a solve.
#pragma once

#include <QStringList>

#include "dialogs/dialogs.h"
#include "platform/form.h"

class QLabel;
class QPushButton;

namespace dialogs {

// A borderless light-grey bar with the program icon, one message and an Ok button.
class NoticeBar : public platform::Form {
    Q_OBJECT
public:
    explicit NoticeBar(DialogHost& host);
    QPushButton& okButton() { return *ok_; }
    QLabel& message() { return *message_; }

protected:
    void load() override;
    void place() override;
    void showEvent(QShowEvent* event) override;
    // The notes are what a reader hears after the message, and nothing of them is drawn.
    void addControls(QPushButton* ok, QLabel* message, const QStringList& notes = {});

    DialogHost& host_;

private:
    QPushButton* ok_ = nullptr;
    QLabel* message_ = nullptr;
};

// The solution notice: shows the solved board until the player presses Ok.
class SolutionNotice : public NoticeBar {
    Q_OBJECT
public:
    explicit SolutionNotice(DialogHost& host);
};

// The congratulations bar: its Ok closes it and then runs the qualification check.
class CongratulationsBar : public NoticeBar {
    Q_OBJECT
public:
    CongratulationsBar(DialogHost& host, const SolvedGame& game);

private:
    SolvedGame game_;
};

}  // namespace dialogs
