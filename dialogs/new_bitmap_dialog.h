// The New Bitmap dialog: the player picks the tiles' face and the board size. It returns the
// choice; the board applies it.
#pragma once

#include <optional>

#include "dialogs/dialogs.h"
#include "platform/form.h"
#include "rules/face.h"

class QGroupBox;
class QPushButton;
class QRadioButton;

namespace dialogs {

class NewBitmapDialog : public platform::Form {
    Q_OBJECT
public:
    // Opens with the face and size in play selected.
    NewBitmapDialog(DialogHost& host, rules::BitmapChoice inPlay);

    // What Ok confirmed; nothing before, and nothing when the dialog closed another way.
    const std::optional<rules::BitmapChoice>& choice() const { return choice_; }

    QRadioButton& faceOption(rules::Face face);
    QRadioButton& sizeOption(bool fourByFour);
    QGroupBox& bitmapFrame() { return *bitmapFrame_; }
    QGroupBox& sizeFrame() { return *sizeFrame_; }
    QPushButton& okButton() { return *okButton_; }
    QPushButton& cancelButton() { return *cancelButton_; }

protected:
    void load() override;
    void place() override;
    void showEvent(QShowEvent* event) override;

private:
    void createControls();
    void confirm();
    void cancel();

    rules::Face checkedFace() const;

    DialogHost& host_;
    const rules::BitmapChoice inPlay_;
    std::optional<rules::BitmapChoice> choice_;
    QGroupBox* bitmapFrame_ = nullptr;
    QGroupBox* sizeFrame_ = nullptr;
    QRadioButton* numbersOption_ = nullptr;
    QRadioButton* lettersOption_ = nullptr;
    QRadioButton* boltsOption_ = nullptr;
    QRadioButton* santaOption_ = nullptr;
    QRadioButton* fourByFourOption_ = nullptr;
    QRadioButton* fiveByFiveOption_ = nullptr;
    QPushButton* okButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    bool focusPlaced_ = false;
};

}  // namespace dialogs
