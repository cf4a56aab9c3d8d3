// Play on the main window: tile clicks and arrow keys, the clock, new games and Reset Puzzle.
#include <QKeyEvent>
#include <QLineEdit>
#include <optional>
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
#include "rules/sound.h"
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
    state_.ClockRunning = true;
    const int homeBefore = board_.tilesHome();
    if (!board_.slide(k)) return;
    placeTile(k);
    assistant_.boardMoved();
    tellMove(k, homeBefore);
    const unsigned thisMove = ++moveSerial_;
    platform::runPendingEvents();
    // Exit ran among the pending events: the game is over, and nothing more sounds or opens.
    if (isUnloaded()) return;
    services_.sound.playAndWait(rules::Sound::Slide);
    // A click that ran inside the pending events moved after this one, and its own check
    // has already judged the board as it now stands.
    if (thisMove != moveSerial_) return;
    if (board_.isSolved()) announceSolution();
}

bool MainWindow::slideByKey(int key) {
    const std::optional<rules::SlideKey> slide = slideKeyOf(key);
    if (!slide) return false;
    assistant_.stop();  // a key of the player's, like a click, ends a Solve
    // Before the board's tiles are loaded, a key slides nothing.
    if (tiles_.count() < board_.tileCount()) return true;
    if (const std::optional<int> tile = board_.tileSlidByKey(*slide)) tileClicked(*tile);
    return true;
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

void MainWindow::announceSolution() {
    state_.ClockRunning = false;
    services_.sound.playAndWait(rules::Sound::Fanfare);
    dialogs::showCongratulations(*this);
}

void MainWindow::clockTick() {
    if (!state_.ClockRunning) return;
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
    const rules::BoardSize size = board_.size();
    board_ =
        rules::Board::atStart(size, rules::startIndex(draw, size == rules::BoardSize::FourByFour));
}

void MainWindow::startNewGame() {
    placeBlankSpot();
    dialogs::showSolutionNotice(*this);
    scramble();
    placeTiles();
    // The count of tiles home, heard as the game begins (a move's words carry it later).
    platform::describeWindowToReaders(*this);
    placeBlankSpot();
    assistant_.newGame();
    toldHelpCosts_ = false;
}

void MainWindow::placeBlankSpot() {
    const rules::BoardCell blank = board_.blankCell();
    const rules::Cell place = rules::twipsPlaceOf(blank, board_.size(), twipsScale());
    const rules::TwipsSize size = rules::tileSizeTwips(board_.size(), twipsScale());
    blankSpot_->setGeometry(platform::pixelRect(place.x, place.y, size.width, size.height));
    const std::string cell = rules::spokenCell(blank.column, blank.row);
    blankSpot_->setReaderText("blank", QString::fromStdString(cell));
}

void MainWindow::tellMove(int k, int homeBefore) {
    placeBlankSpot();
    if (!platform::readersListening()) return;
    const rules::BoardCell cell = board_.cellOf(k);
    const std::string words =
        rules::spokenMove(tiles_[k].readerName().toStdString(), cell.column, cell.row, homeBefore,
                          board_.tilesHome(), board_.tileCount());
    platform::announceToReaders(QString::fromStdString(words));
}

void MainWindow::tellAssistantNews(AssistantNews news, int index) {
    if (!platform::readersListening()) return;
    QString words;
    switch (news) {
        case AssistantNews::Hint: {
            const rules::BoardCell cell = board_.cellOf(index);
            const rules::BoardCell blank = board_.blankCell();
            words = QString::fromStdString(
                rules::spokenHint(tiles_[index].readerName().toStdString(), cell.column, cell.row,
                                  blank.column, blank.row));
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
    board_ = rules::Board(board_.size());
    placeTiles();
    state_.ClockRunning = false;
    minutesBox_->setText("0");
    secondsBox_->setText("0");
    startNewGame();
}

}  // namespace board
