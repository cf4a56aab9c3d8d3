// The New Bitmap dialog: the player picks the tiles' face and the board size. It reports
// back only through the game state: NewBitmapOk, BitmapKind, TileWidth and TileHeight.
#pragma once

#include <cstdint>

#include "dialogs/dialogs.h"
#include "platform/form.h"

class QGroupBox;
class QPushButton;
class QRadioButton;

namespace dialogs {

class NewBitmapDialog : public platform::Form {
    Q_OBJECT
public:
    explicit NewBitmapDialog(DialogHost& host);

    // The face option of a BitmapKind (0 Numbers to 3 Santa).
    QRadioButton& faceOption(int16_t bitmapKind);
    QRadioButton& sizeOption(bool fourByFour);
    QGroupBox& bitmapFrame() { return *bitmapFrame_; }
    QGroupBox& sizeFrame() { return *sizeFrame_; }
    QPushButton& okButton() { return *okButton_; }
    QPushButton& cancelButton() { return *cancelButton_; }

protected:
    void load() override;
    void showEvent(QShowEvent* event) override;

private:
    void createControls();
    void confirm();
    void cancel();

    DialogHost& host_;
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
