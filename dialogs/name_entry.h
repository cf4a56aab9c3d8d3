// The name entry "One of the Best": asks a qualifying solver's name and hands over to the
// top-five table.
#pragma once

#include "platform/form.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace board {
class Form1;
}

namespace dialogs {

class Form5 : public platform::Form {
    Q_OBJECT
public:
    explicit Form5(board::Form1& main);

    QLineEdit& nameBox() { return *Text1; }
    QPushButton& okButton() { return *Ok; }
    QLabel& bitmapLabel() { return *Bname; }

protected:
    void load() override;
    void showEvent(QShowEvent* event) override;

private:
    void okClicked();

    board::Form1& main_;
    QLabel* Bname = nullptr;
    QLineEdit* Text1 = nullptr;
    QPushButton* Ok = nullptr;
};

// Shows the name entry modally; returns once it and any top-five table it opened are closed.
void showNameEntry(board::Form1& main);

}  // namespace dialogs
