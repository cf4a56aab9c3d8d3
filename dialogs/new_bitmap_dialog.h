// The New Bitmap dialog: the player picks the tiles' face and the board size. It reports
// back only through the game state: NewOk, BitmapKind, TileWidth and TileHeight.
#pragma once

#include <cstdint>

#include "platform/form.h"

class QGroupBox;
class QPushButton;
class QRadioButton;

namespace board {
class Form1;
}

namespace dialogs {

class Form3 : public platform::Form {
    Q_OBJECT
public:
    explicit Form3(board::Form1& main);

    // The face option of a BitmapKind (0 Numbers to 3 Santa).
    QRadioButton& faceOption(int16_t bitmapKind);
    QRadioButton& sizeOption(bool fourByFour);
    QGroupBox& bitmapFrame() { return *Frame1; }
    QGroupBox& sizeFrame() { return *Frame2; }
    QPushButton& okButton() { return *Ok; }
    QPushButton& cancelButton() { return *Cancel; }

protected:
    void load() override;
    void showEvent(QShowEvent* event) override;

private:
    void createControls();
    void confirm();
    void cancel();

    board::Form1& main_;
    QGroupBox* Frame1 = nullptr;
    QGroupBox* Frame2 = nullptr;
    QRadioButton* Option1 = nullptr;
    QRadioButton* Option2 = nullptr;
    QRadioButton* Option3 = nullptr;
    QRadioButton* Option6 = nullptr;
    QRadioButton* Option4 = nullptr;
    QRadioButton* Option5 = nullptr;
    QPushButton* Ok = nullptr;
    QPushButton* Cancel = nullptr;
};

// Shows the dialog modally and returns once it is closed.
void showNewBitmapDialog(board::Form1& main);

}  // namespace dialogs
