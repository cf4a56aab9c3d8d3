// Play on the main window: tile clicks and arrow keys, the clock, new games and Reset Puzzle.
#include <QKeyEvent>
#include <QLineEdit>
#include <array>
#include <cassert>
#include <cmath>
#include <optional>
#include <span>
#include <utility>

#include "board/main_window.h"
#include "dialogs/dialogs.h"
#include "platform/reader.h"
#include "platform/system.h"
#include "platform/twips.h"
#include "rules/clock.h"
#include "rules/geometry.h"
#include "rules/moves.h"
#include "rules/scramble.h"
#include "rules/spoken.h"

namespace board {

namespace {

std::optional<rules::SlideKey> slideKeyOf(int key) {
    switch (key) {
        case Qt::Key_Left:
            return rules::SlideKey::Left;
        case Qt::Key_Right:
            return rules::SlideKey::Right;
        case Qt::Key_Up:
            return rules::SlideKey::Up;
        case Qt::Key_Down:
            return rules::SlideKey::Down;
        default:
            return std::nullopt;
    }
}

}  // namespace

void MainWindow::playerClickedTile(int k) {
    assistant_.stop();
    tileClicked(k);
}

void MainWindow::tileClicked(int k) {
    if (state_.Running == 0) state_.Running = 1;
    platform::PictureBox& tile = tiles_[k];
    const double left = tile.left();
    const double top = tile.top();
    const int16_t blankX = state_.HomeX[state_.TileCount];
    const int16_t blankY = state_.HomeY[state_.TileCount];
    if (!rules::touchesBlank(left, top, blankX, blankY, state_.TileWidth, state_.TileHeight))
        return;

    const int homeBefore = platform::readersListening() ? tilesHome() : 0;
    state_.HomeX[state_.TileCount] = rules::saturate16(std::lround(left));
    state_.HomeY[state_.TileCount] = rules::saturate16(std::lround(top));
    tile.moveTo(blankX, blankY);
    platform::tellReaders(this, QAccessible::DescriptionChanged);
    assistant_.boardMoved();
    tellMove(k, homeBefore);
    const unsigned thisMove = ++moveSerial_;
    platform::runPendingEvents();
    // Exit ran among the pending events: the game is over, and nothing more sounds or opens.
    if (isUnloaded()) return;
    services_.sound.playAndWait("slide.wav");
    // A click that ran inside the pending events moved after this one, and its own check
    // has already judged the board as it now stands.
    if (thisMove != moveSerial_) return;
    if (checkSolved()) announceSolution();
}

bool MainWindow::slideByKey(int key) {
    const std::optional<rules::SlideKey> slide = slideKeyOf(key);
    if (!slide) return false;
    assistant_.stop();  // a key of the player's, like a click, ends a Solve
    if (state_.TileWidth <= 0 || state_.TileHeight <= 0) return true;
    const int side = state_.TileCount == rules::kTilesFourByFour ? 4 : 5;
    const rules::BoardCell blank{state_.HomeX[state_.TileCount] / state_.TileWidth,
                                 state_.HomeY[state_.TileCount] / state_.TileHeight};
    const std::optional<rules::BoardCell> from = rules::cellSlidByKey(*slide, blank, side);
    if (!from) return true;
    const int tile = tileOnCell(*from);
    if (tile >= 0) tileClicked(tile);
    return true;
}

int MainWindow::tileOnCell(rules::BoardCell cell) const {
    const double left = static_cast<double>(cell.column) * state_.TileWidth;
    const double top = static_cast<double>(cell.row) * state_.TileHeight;
    for (int k = 0; k < state_.TileCount; ++k)
        if (tiles_[k].left() == left && tiles_[k].top() == top) return k;
    return -1;
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
    // A clock box passes on the arrows it has no use for (Up, Down): they stay its own.
    const QWidget* focus = focusWidget();
    const bool inClockBox = focus == minutesBox_ || focus == secondsBox_;
    if (inClockBox || !slideByKey(event->key())) platform::Form::keyPressEvent(event);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && slideByKey(static_cast<QKeyEvent*>(event)->key()))
        return true;
    return platform::Form::eventFilter(watched, event);
}

std::span<const rules::TilePosition> MainWindow::tilePositions(
    std::array<rules::TilePosition, rules::kMostTiles>& positions) const {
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
    placeBlankSpot();
    dialogs::showSolutionNotice(*this);
    scramble();
    for (int t = 0; t < state_.TileCount; ++t) placeTile(t, state_.StartX[t], state_.StartY[t]);
    placeBlankSpot();
    assistant_.newGame();
    toldHelpCosts_ = false;
}

void MainWindow::placeBlankSpot() {
    const double left = state_.HomeX[state_.TileCount];
    const double top = state_.HomeY[state_.TileCount];
    blankSpot_->setGeometry(platform::pixelRect(left, top, state_.TileWidth, state_.TileHeight));
    const std::string cell =
        rules::spokenCell(static_cast<int>(std::lround(left / state_.TileWidth)),
                          static_cast<int>(std::lround(top / state_.TileHeight)));
    blankSpot_->setReaderText("blank", QString::fromStdString(cell));
}

void MainWindow::tellMove(int k, int homeBefore) {
    placeBlankSpot();
    if (!platform::readersListening()) return;
    const platform::PictureBox& tile = tiles_[k];
    const std::string words =
        rules::spokenMove(tile.readerName().toStdString(),
                          static_cast<int>(std::lround(tile.left() / state_.TileWidth)),
                          static_cast<int>(std::lround(tile.top() / state_.TileHeight)), homeBefore,
                          tilesHome(), state_.TileCount);
    platform::announceToReaders(QString::fromStdString(words));
}

void MainWindow::tellAssistantNews(AssistantNews news, int index) {
    if (!platform::readersListening()) return;
    QString words;
    switch (news) {
        case AssistantNews::Hint: {
            const platform::PictureBox& tile = tiles_[index];
            words = QString::fromStdString(
                rules::spokenHint(tile.readerName().toStdString(),
                                  static_cast<int>(std::lround(tile.left() / state_.TileWidth)),
                                  static_cast<int>(std::lround(tile.top() / state_.TileHeight)),
                                  state_.HomeX[state_.TileCount] / state_.TileWidth,
                                  state_.HomeY[state_.TileCount] / state_.TileHeight));
            break;
        }
        case AssistantNews::SolveStarted:
            words = "Solving";
            break;
        case AssistantNews::SolveStopped:
            words = "Solve stopped";
            break;
    }
    // What the menu's captions tell a sighted player, once a game.
    if (news != AssistantNews::SolveStopped && !std::exchange(toldHelpCosts_, true))
        words += ". This game will not enter the top five";
    platform::announceToReaders(words);
}

void MainWindow::resetPuzzle() {
    assistant_.stop();
    rules::layOutHomeCells(state_, outerWidthTwips(),
                           [this](int i) { placeTile(i, state_.HomeX[i], state_.HomeY[i]); });
    state_.Running = 0;
    minutesBox_->setText("0");
    secondsBox_->setText("0");
    startNewGame();
}

}  // namespace board
