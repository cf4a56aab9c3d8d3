// The real main window built from fakes, started the way the program starts it, with
// the solution notice confirmed by a scripted Ok.
#pragma once

#include <QLineEdit>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "board/main_window.h"
#include "rules/board.h"
#include "rules/face.h"
#include "support/fakes.h"
#include "support/modal_driver.h"
#include "support/scratch.h"

namespace testing_support {

struct GameFixture {
    explicit GameFixture(int screenWidth = 1024, double twipsPerPixel = 15,
                         std::string executable = "");
    explicit GameFixture(const FakeScreen& screen, std::string executable = "");
    ~GameFixture();

    // Starts the game; the first scramble gets the draw for `startIndex`.
    void start(int startIndex = 0);
    // Presses the Ok of the next solution notice that is shown.
    void confirmNextNotice();

    // New Bitmap with the face and size chosen and confirmed; the new game starts from
    // `startIndex`, its notice confirmed.
    void newBitmap(rules::Face face, bool fourByFour, int startIndex = 0);

    // The tile whose control stands on cell (column, row), or -1 for the blank.
    int tileAt(int column, int row);
    // A tile's width and height in twips on the board in play.
    rules::TwipsSize tileSize();
    // Clicks tile k as a player does.
    void click(int k);
    // The board as it stands: cells[row * n + column] is a tile index or -1.
    std::vector<int> cells();
    // The blank's cell as the game keeps it: {column, row}.
    std::pair<int, int> blankCell();
    // Clicks tiles until the blank stands on (column, row): along its row, then its column.
    void moveBlankTo(int column, int row);
    // Clicks the tiles of a solving sequence for the board as it stands.
    void solve();
    std::string minutes();
    std::string seconds();
    // The name of the face in play, its best-times section.
    std::string faceName();

    rules::GameState state;
    FakeScreen screen;
    ScriptedRandom random;
    RecordingSound sound;
    FakeExecutablePath executable;
    ModalDriver driver;
    std::unique_ptr<board::MainWindow> form;
};

}  // namespace testing_support
