// The keys window "Keys": what each key of the game does, opened by F1. A reader hears it as
// it opens; a sighted player reads it.
#pragma once

#include <QStringList>

#include "dialogs/dialog_host.h"
#include "platform/form.h"

class QPushButton;

namespace dialogs {

class KeysWindow : public platform::Form {
    Q_OBJECT
public:
    explicit KeysWindow(DialogHost& host);
    QPushButton& okButton() { return *ok_; }

    // The window's lines, one key or two a line.
    static QStringList lines();

protected:
    void load() override;
    void place() override;
    void showEvent(QShowEvent* event) override;

private:
    DialogHost& host_;
    QPushButton* ok_ = nullptr;
};

}  // namespace dialogs
