// The two notice bars laid across the main window's lower edge: the solution notice at
// the start of every game and the congratulations bar after a solve.
#pragma once

#include "platform/form.h"

class QLabel;
class QPushButton;

namespace board {
class Form1;
}

namespace dialogs {

// A borderless light-grey bar with the program icon, one message and an Ok button.
class NoticeBar : public platform::Form {
    Q_OBJECT
public:
    explicit NoticeBar(board::Form1& main);
    QPushButton& okButton() { return *ok_; }
    QLabel& message() { return *message_; }

protected:
    void load() override;
    void showEvent(QShowEvent* event) override;
    void addControls(QPushButton* ok, QLabel* message);

    board::Form1& main_;

private:
    QPushButton* ok_ = nullptr;
    QLabel* message_ = nullptr;
};

// The solution notice: shows the solved board until the player presses Ok.
class Form2 : public NoticeBar {
    Q_OBJECT
public:
    explicit Form2(board::Form1& main);
};

// The congratulations bar: its Ok closes it and then runs the qualification check.
class Form4 : public NoticeBar {
    Q_OBJECT
public:
    explicit Form4(board::Form1& main);
};

void showSolutionNotice(board::Form1& main);
void showCongratulations(board::Form1& main);

}  // namespace dialogs
