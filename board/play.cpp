// Play on the main window: tile clicks, the clock, new games and resetButton_ Puzzle.
#include <QLineEdit>
#include <array>
#include <cassert>
#include <cmath>
#include <span>

#include "board/main_window.h"
#include "dialogs/dialogs.h"
#include "platform/system.h"
#include "platform/twips.h"
#include "rules/clock.h"
#include "rules/geometry.h"
#include "rules/moves.h"
#include "rules/scramble.h"

namespace board {

void MainWindow::tileClicked(int k) {
    if (state_.Running == 0) state_.Running = 1;
    platform::PictureBox& tile = tiles_[k];
    const double left = tile.left();
    const double top = tile.top();
    const int16_t blankX = state_.HomeX[state_.TileCount];
    const int16_t blankY = state_.HomeY[state_.TileCount];
    if (!rules::touchesBlank(left, top, blankX, blankY, state_.TileWidth, state_.TileHeight))
        return;

    state_.HomeX[state_.TileCount] = rules::saturate16(std::lround(left));
    state_.HomeY[state_.TileCount] = rules::saturate16(std::lround(top));
    tile.moveTo(blankX, blankY);
    const unsigned thisMove = ++moveSerial_;
    platform::doEvents();
    // Exit ran among the pending events: the game is over, and nothing more sounds or opens.
    if (isUnloaded()) return;
    services_.sound.playAndWait("slide.wav");
    // A click that ran inside the pending events moved after this one, and its own check
    // has already judged the board as it now stands.
    if (thisMove != moveSerial_) return;
    if (checkSolved()) announceSolution();
}

std::span<const rules::TilePosition> MainWindow::tilePositions(
    std::array<rules::TilePosition, rules::kMostTiles>& positions) {
    assert(state_.TileCount >= 0 && state_.TileCount <= rules::kMostTiles);
    for (int j = 0; j < state_.TileCount; ++j)
        positions[static_cast<size_t>(j)] = {tiles_[j].left(), tiles_[j].top()};
    return std::span(positions).first(static_cast<size_t>(state_.TileCount));
}

bool MainWindow::checkSolved() {
    std::array<rules::TilePosition, rules::kMostTiles> positions{};
    const auto tiles = tilePositions(positions);
    assert(
        rules::eachCellHoldsOneTile(tiles, {static_cast<double>(state_.HomeX[state_.TileCount]),
                                            static_cast<double>(state_.HomeY[state_.TileCount])}));
    return rules::isSolved(tiles, state_.TileWidth, state_.TileHeight, outerWidthTwips());
}

void MainWindow::announceSolution() {
    state_.Running = 0;
    services_.sound.playAndWait("tada.wav");
    dialogs::showCongratulations(*this);
}

void MainWindow::clockTick() {
    if (state_.Running != 1) return;
    const auto minutes = rules::parseInt16(minutesBox_->text().toStdString());
    const auto seconds = rules::parseInt16(secondsBox_->text().toStdString());
    if (!minutes || !seconds) return;  // a box the player has edited into no number
    const auto next = rules::tick({*minutes, *seconds});
    if (!next) return;
    minutesBox_->setText(QString::fromStdString(rules::clockText(next->minutes)));
    secondsBox_->setText(QString::fromStdString(rules::clockText(next->seconds)));
}

void MainWindow::scramble() {
    services_.random.seedFromTimeOfDay();
    const float draw = services_.random.next();
    const rules::TwipsScale twips{platform::twipsPerPixelX(), platform::twipsPerPixelY()};
    rules::fillStartCells(state_, rules::startIndex(draw, rules::isFourByFour(state_, twips.x)),
                          twips);
}

void MainWindow::startNewGame() {
    dialogs::showSolutionNotice(*this);
    scramble();
    for (int t = 0; t < state_.TileCount; ++t) placeTile(t, state_.StartX[t], state_.StartY[t]);
}

void MainWindow::resetPuzzle() {
    rules::layOutHomeCells(state_, outerWidthTwips(),
                           [this](int i) { placeTile(i, state_.HomeX[i], state_.HomeY[i]); });
    state_.Running = 0;
    minutesBox_->setText("0");
    secondsBox_->setText("0");
    startNewGame();
}

}  // namespace board
