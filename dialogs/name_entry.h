// The name entry "One of the Best": asks a qualifying solver's name and hands over to the
// top-five table.
#pragma once

#include "dialogs/dialogs.h"
#include "platform/form.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace dialogs {

class NameEntry : public platform::Form {
    Q_OBJECT
public:
    NameEntry(DialogHost& host, const SolvedGame& game);

    QLineEdit& nameBox() { return *nameBox_; }
    QPushButton& okButton() { return *okButton_; }
    QLabel& bitmapLabel() { return *bitmapLabel_; }

protected:
    void load() override;
    void place() override;
    void showEvent(QShowEvent* event) override;

private:
    void okClicked();

    DialogHost& host_;
    SolvedGame game_;
    QLabel* intro_ = nullptr;
    QLabel* bitmapLabel_ = nullptr;
    QLineEdit* nameBox_ = nullptr;
    QPushButton* okButton_ = nullptr;
};

// Shows the name entry modally; returns once it and any top-five table it opened are closed.
void showNameEntry(DialogHost& host, const SolvedGame& game);

}  // namespace dialogs
