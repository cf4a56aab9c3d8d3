// The main window: the board of tiles over the white box, the three command buttons and
// the clock boxes. Its load() is the program's start-up.
#pragma once

#include <QElapsedTimer>
#include <QImage>
#include <QPaintEvent>
#include <memory>

#include "board/assistant.h"
#include "board/faces.h"
#include "dialogs/dialog_host.h"
#include "platform/form.h"
#include "platform/picture_box.h"
#include "platform/reader.h"
#include "platform/resource_picture.h"
#include "platform/services.h"
#include "rules/board.h"
#include "rules/clock.h"
#include "rules/face.h"
#include "rules/game_state.h"
#include "rules/moves.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QAction;
class QContextMenuEvent;
class QTimer;

namespace board {

// The services the game is handed where the program is put together.
struct GameServices {
    platform::ScreenMetrics& screen;
    platform::RandomSource& random;
    platform::SoundService& sound;
    platform::ExecutablePath& executable;
};

class MainWindow : public platform::Form, public dialogs::DialogHost {
    Q_OBJECT
public:
    MainWindow(rules::GameState& state, GameServices services);

    GameServices& services() { return services_; }

    platform::PictureBox& tile(int index) { return tiles_[index]; }
    // The tiles there are: those of the board in play.
    int loadedTiles() const { return tiles_.count(); }
    QLineEdit& minutesBox() { return *minutesBox_; }
    QLineEdit& secondsBox() { return *secondsBox_; }
    QPushButton& newBitmapButton() { return *newBitmapButton_; }
    QPushButton& resetButton() { return *resetButton_; }
    QPushButton& exitButton() { return *exitButton_; }

    // The pictures the faces are drawn from, each read when first drawn.
    const QImage& blankTile100() const { return blankTile100_.image(); }
    const QImage& blankTile80() const { return blankTile80_.image(); }
    const QImage& santaPicture() const { return santaPicture_.image(); }
    const QImage& boltsPicture() const { return boltsPicture_.image(); }

    // What the small windows see.
    rules::GameState& state() override { return state_; }
    QWidget& hostWindow() override { return *this; }
    double leftTwips() const override { return Form::leftTwips(); }
    double topTwips() const override { return Form::topTwips(); }
    double outerWidthTwips() const override { return Form::outerWidthTwips(); }
    double givenWidthTwips() const override { return Form::givenOuterWidthTwips(); }
    double desktopOffsetTwips() const override;
    void clearTileDrawings() override;
    bool mayEnterTopFive() const override { return !assistant_.usedThisGame(); }

    // Hint and Solve, from the board's context menu or the keys H and S.
    Assistant& assistant() { return assistant_; }
    QAction& hintAction() { return *hintAction_; }
    QAction& solveAction() { return *solveAction_; }
    // The arrangement: the one place it lives. The tile controls are placed from it.
    const rules::Board& board() const { return board_; }
    // The clock: the one place it lives. The clock boxes show it. (Tests stop it.)
    const rules::Clock& clock() const { return clock_; }
    rules::Clock& clock() { return clock_; }
    // The face on the tiles and the board's size: what New Bitmap opens with selected.
    rules::BitmapChoice bitmapInPlay() const { return {face_, board_.size()}; }

    // The board as a screen reader hears it: how many tiles stand on their home cells.
    QString readerDescription() const override;

    // The handlers of the window's events. A click or a key of the player's stops a running
    // Solve; tileClicked is the move itself, for every way of making it.
    void playerClickedTile(int index);
    void tileClicked(int index);
    void clockTick();
    void resetPuzzle();
    void newBitmap();
    void exitGame();

    // Opens a game: the solution notice, then the scramble.
    void startNewGame();

    // Puts tile k's control on the tile's cell of the board, at the board's tile size. With
    // placeTiles, the only code that sets a tile's place.
    void placeTile(int k);
    void placeTiles();

protected:
    void load() override;
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    // The arrow keys slide tiles, wherever the focus is but in a clock box.
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createControls();
    void createAssistantActions();
    void placeControls();
    void drawStartFaces();
    // Draws the face on every tile of the board, each placed on its cell, and makes it the
    // face in play.
    void drawFaces(rules::Face face, TextOrigin origin);
    void drawFace(int k, rules::Face face, TextOrigin origin);
    void scramble();
    // The clock boxes show the clock; what the player types into one is read into it.
    void showClock();
    void readClockEdits();
    rules::TwipsScale twipsScale() const;
    // Clicks the tile that the arrow key slides into the blank, if any (a reader hears why
    // not); false for other keys.
    bool slideByKey(int key);
    // The keys of the window beside the arrows and the menu's: Escape stops Solve. Whether
    // the key was one.
    bool commandKey(int key);
    void announceSolution();
    // What a screen reader hears of the board: the blank's place, a move, the assistant.
    void placeBlankSpot();
    void tellMove(int k, int homeBefore);
    void tellAssistantNews(AssistantNews news, int index);
    void tellSolveProgress();
    // The blank's cell and the board row by row (key B).
    void tellBoard();
    // Each tile count the board uses is loaded; no more.
    void loadTilesInUse();

    rules::GameState& state_;
    GameServices services_;
    rules::Board board_;
    rules::Face face_ = rules::Face::Numbers;
    rules::Clock clock_;
    bool showingClock_ = false;  // the boxes' text changes are the clock's, not the player's
    // A move made by a click that ran inside another click's pending events: the later
    // move's check is the one that counts.
    unsigned moveSerial_ = 0;
    Assistant assistant_;

    platform::PictureBoxArray tiles_;
    platform::ReaderSpot* blankSpot_ = nullptr;
    // A reader has been told that Hint or Solve keeps this game out of the top five.
    bool toldHelpCosts_ = false;
    // When a reader last heard of Solve: its progress is told no more often than this.
    QElapsedTimer solveToldAt_;
    static constexpr qint64 kSolveProgressGapMs = 6000;
    static constexpr int kSolveMovesLeftUntold = 6;
    QLineEdit* minutesBox_ = nullptr;
    QLineEdit* secondsBox_ = nullptr;
    QLabel* minutesLabel_ = nullptr;
    QLabel* secondsLabel_ = nullptr;
    QPushButton* newBitmapButton_ = nullptr;
    QPushButton* resetButton_ = nullptr;
    QPushButton* exitButton_ = nullptr;
    QTimer* clockTimer_ = nullptr;
    QAction* hintAction_ = nullptr;
    QAction* solveAction_ = nullptr;
    // Every text face starts as a copy of a blank tile.
    platform::ResourcePicture blankTile100_{":/blank_tile_100.bmp", "bmp", true};
    platform::ResourcePicture blankTile80_{":/blank_tile_80.bmp", "bmp", true};
    platform::ResourcePicture santaPicture_{":/Santa.bmp", "bmp"};
    platform::ResourcePicture boltsPicture_{":/Bolts.bmp", "bmp"};
};

}  // namespace board
