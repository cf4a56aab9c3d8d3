// Play on the main window: tile clicks, the clock, new games and Reset Puzzle.
#include <QLineEdit>
#include <cmath>

#include "board/clock.h"
#include "board/geometry.h"
#include "board/main_window.h"
#include "board/moves.h"
#include "board/scramble.h"
#include "dialogs/notice_bars.h"
#include "platform/system.h"

namespace board {

void Form1::tileClicked(int k) {
    if (state_.Running == 0) state_.Running = 1;
    platform::PictureBox& tile = Btn[k];
    const double left = tile.left();
    const double top = tile.top();
    const int16_t blankX = state_.HomeX[state_.TileCount];
    const int16_t blankY = state_.HomeY[state_.TileCount];
    if (!touchesBlank(left, top, blankX, blankY, state_.TileWidth, state_.TileHeight)) return;

    state_.HomeX[state_.TileCount] = saturate16(std::lround(left));
    state_.HomeY[state_.TileCount] = saturate16(std::lround(top));
    tile.moveTo(blankX, blankY);
    const unsigned thisMove = ++moveSerial_;
    platform::doEvents();
    services_.sound.playAndWait("slide.wav");
    // A click that ran inside the pending events moved after this one, and its own check
    // has already judged the board as it now stands.
    if (thisMove != moveSerial_) return;
    if (checkSolved()) announceSolution();
}

bool Form1::checkSolved() {
    return isSolved(
        state_.TileCount, state_.TileWidth, state_.TileHeight,
        [this](int j) {
            return TilePosition{Btn[j].left(), Btn[j].top()};
        },
        [this] { return outerWidthTwips(); });
}

void Form1::announceSolution() {
    state_.Running = 0;
    services_.sound.playAndWait("tada.wav");
    dialogs::showCongratulations(*this);
}

void Form1::clockTick() {
    if (state_.Running != 1) return;
    const auto minutes = parseInt16(Text1->text().toStdString());
    const auto seconds = parseInt16(Text2->text().toStdString());
    if (!minutes || !seconds) return;  // a box the player has edited into no number
    const auto next = tick({*minutes, *seconds});
    if (!next) return;
    Text1->setText(QString::fromStdString(clockText(next->minutes)));
    Text2->setText(QString::fromStdString(clockText(next->seconds)));
}

void Form1::Scramble() {
    services_.random.seedFromTimeOfDay();
    const float draw = services_.random.next();
    fillStartCells(state_, startIndex(draw, isFourByFour(state_)));
}

void Form1::StartNewGame() {
    dialogs::showSolutionNotice(*this);
    Scramble();
    for (int t = 0; t < state_.TileCount; ++t) PlaceTile(t, state_.MixX[t], state_.MixY[t]);
}

void Form1::resetPuzzle() {
    layOutHomeCells(state_, outerWidthTwips(),
                    [this](int i) { PlaceTile(i, state_.HomeX[i], state_.HomeY[i]); });
    state_.Running = 0;
    Text1->setText("0");
    Text2->setText("0");
    StartNewGame();
}

}  // namespace board
