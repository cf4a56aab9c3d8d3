// The main window: the board of tiles over the white box, the three command buttons and
// the clock boxes. Its load() is the program's start-up.
#pragma once

#include <QImage>
#include <QPaintEvent>
#include <memory>

#include "board/state.h"
#include "platform/form.h"
#include "platform/picture_box.h"
#include "platform/services.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace board {

// The services the game is handed where the program is put together.
struct GameServices {
    platform::ScreenMetrics& screen;
    platform::RandomSource& random;
    platform::SoundService& sound;
    platform::ExecutablePath& executable;
};

class Form1 : public platform::Form {
    Q_OBJECT
public:
    Form1(GameState& state, GameServices services);

    GameState& state() { return state_; }
    GameServices& services() { return services_; }

    platform::PictureBox& tile(int index) { return Btn[index]; }
    QLineEdit& minutesBox() { return *Text1; }
    QLineEdit& secondsBox() { return *Text2; }
    QPushButton& newBitmapButton() { return *Newb; }
    QPushButton& resetButton() { return *Reset; }
    QPushButton& exitButton() { return *Exitit; }

    // The pictures the faces are drawn from.
    const QImage& blankTile100() const { return Btn1; }
    const QImage& blankTile80() const { return Btn2; }
    const QImage& santaPicture() const { return Santa; }
    const QImage& boltsPicture() const { return Bolts; }

    // The handlers of the window's events.
    void tileClicked(int index);
    void clockTick();
    void resetPuzzle();
    void newBitmap();
    void exitGame();

    // Opens a game: the solution notice, then the scramble.
    void StartNewGame();

    // Puts tile k on the cell (x, y) with the current tile size.
    void PlaceTile(int k, int16_t x, int16_t y);

protected:
    void load() override;
    void paintEvent(QPaintEvent* event) override;

private:
    void createControls();
    void placeControls();
    void drawStartFaces();
    void Scramble();
    bool checkSolved();
    void announceSolution();

    GameState& state_;
    GameServices services_;
    // A move made by a click that ran inside another click's pending events: the later
    // move's check is the one that counts.
    unsigned moveSerial_ = 0;

    platform::PictureBoxArray Btn;
    QLineEdit* Text1 = nullptr;
    QLineEdit* Text2 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* Newb = nullptr;
    QPushButton* Reset = nullptr;
    QPushButton* Exitit = nullptr;
    QTimer* Timer1 = nullptr;
    QImage Btn1;
    QImage Btn2;
    QImage Santa;
    QImage Bolts;
};

}  // namespace board
