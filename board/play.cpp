// Play on the main window: tile clicks and arrow keys, the clock, new games and Reset Puzzle.
#include <QKeyEvent>
#include <QLineEdit>
#include <optional>
#include <utility>

#include "board/main_window.h"
#include "dialogs/dialogs.h"
#include "platform/reader.h"
#include "platform/system.h"
#include "platform/translations.h"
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
    if (!board_.maySlide(k) && k < board_.tileCount() && platform::readersListening())
        platform::announceToReaders(QString::fromStdString(
            rules::spokenNotBeside(readerNameOf(face_, k).toStdString(), platform::gameWording())));
    tileClicked(k);
}

void MainWindow::tileClicked(int k) {
    clock_.run();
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
    if (const std::optional<int> tile = board_.tileSlidByKey(*slide)) {
        tileClicked(*tile);
    } else if (platform::readersListening()) {
        platform::announceToReaders(
            QString::fromStdString(rules::spokenNoTileFor(*slide, platform::gameWording())));
    }
    return true;
}

bool MainWindow::commandKey(int key) {
    // Escape stops Solve, as an arrow key does; otherwise it is no key of the board's.
    if (key != Qt::Key_Escape || !assistant_.solving()) return false;
    assistant_.stop();
    return true;
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
    // A clock box passes on the arrows it has no use for (Up, Down): they stay its own.
    const QWidget* focus = focusWidget();
    const bool inClockBox = focus == minutesBox_ || focus == secondsBox_;
    if (commandKey(event->key())) return;
    if (inClockBox || !slideByKey(event->key())) platform::Form::keyPressEvent(event);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (commandKey(key) || slideByKey(key)) return true;
    }
    return platform::Form::eventFilter(watched, event);
}

void MainWindow::announceSolution() {
    clock_.stop();
    services_.sound.playAndWait(rules::Sound::Fanfare);
    dialogs::showCongratulations(*this, {clock_, face_});
}

void MainWindow::clockTick() {
    if (!clock_.tick()) return;
    // A reader reads a clock box when asked, not at each tick.
    const platform::QuietForReaders quiet{minutesBox_, secondsBox_};
    showClock();
}

void MainWindow::showClock() {
    showingClock_ = true;
    minutesBox_->setText(QString::fromStdString(clock_.minutesText()));
    secondsBox_->setText(QString::fromStdString(clock_.secondsText()));
    showingClock_ = false;
}

void MainWindow::readClockEdits() {
    connect(minutesBox_, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (!showingClock_) clock_.readMinutes(text.toStdString());
    });
    connect(secondsBox_, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (!showingClock_) clock_.readSeconds(text.toStdString());
    });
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
    const rules::TwipPoint place = rules::twipsPlaceOf(blank, board_.size(), twipsScale());
    const rules::TwipsSize size = rules::tileSizeTwips(board_.size(), twipsScale());
    blankSpot_->setGeometry(platform::pixelRect(place.x, place.y, size.width, size.height));
    const QString cell =
        QString::fromStdString(rules::spokenCell(blank.column, blank.row, platform::gameWording()));
    // Named with its cell: a reader's review reads names alone.
    blankSpot_->setReaderText(tr("blank, %1").arg(cell), cell);
}

void MainWindow::tellMove(int k, int homeBefore) {
    placeBlankSpot();
    if (!platform::readersListening()) return;
    if (assistant_.solving()) {
        tellSolveProgress();
        return;
    }
    platform::holdSpokenChanges(false);  // Solve has ended
    const rules::BoardCell cell = board_.cellOf(k);
    const std::string words =
        rules::spokenMove(readerNameOf(face_, k).toStdString(), cell.column, cell.row, homeBefore,
                          board_.tilesHome(), board_.tileCount(), platform::gameWording());
    platform::announceToReaders(QString::fromStdString(words));
}

void MainWindow::tellSolveProgress() {
    // Solve moves about twice a second, a reader speaks a move's words in two or three: Solve
    // says what is left now and then, and the congratulations follow its last move at once.
    if (board_.isSolved()) {
        platform::holdSpokenChanges(false);
        return;
    }
    // The last few moves go untold: the congratulations come in a moment.
    const int toGo = assistant_.movesToGo();
    if (solveToldAt_.elapsed() < kSolveProgressGapMs || toGo <= kSolveMovesLeftUntold) return;
    solveToldAt_.start();
    platform::announceToReaders(QString::fromStdString(rules::spokenSolveProgress(
        toGo, board_.tilesHome(), board_.tileCount(), platform::gameWording())));
}

void MainWindow::tellBoard() {
    if (!platform::readersListening()) return;
    std::vector<std::string> cells(size_t(board_.tileCount() + 1),
                                   rules::spokenBlank(platform::gameWording()));
    const int side = board_.side();
    for (int k = 0; k < board_.tileCount(); ++k) {
        const rules::BoardCell cell = board_.cellOf(k);
        cells[size_t(cell.row * side + cell.column)] = readerNameOf(face_, k).toStdString();
    }
    platform::announceToReaders(
        QString::fromStdString(rules::spokenBoard(cells, side, platform::gameWording())) + " " +
        readerDescription());
}

void MainWindow::tellAssistantNews(AssistantNews news, int index) {
    if (!platform::readersListening()) return;
    QString words;
    switch (news) {
        case AssistantNews::Hint: {
            const rules::BoardCell cell = board_.cellOf(index);
            const rules::BoardCell blank = board_.blankCell();
            words = QString::fromStdString(
                rules::spokenHint(readerNameOf(face_, index).toStdString(), cell.column, cell.row,
                                  blank.column, blank.row, platform::gameWording()));
            break;
        }
        case AssistantNews::SolveStarted:
            words = QString::fromStdString(
                rules::spokenSolveStart(assistant_.movesToGo(), platform::gameWording()));
            solveToldAt_.start();
            platform::holdSpokenChanges(true);
            break;
        case AssistantNews::SolveStopped:
            words = tr("Solve stopped");
            platform::holdSpokenChanges(false);
            break;
    }
    // What the menu's captions tell a sighted player, once a game.
    if (news != AssistantNews::SolveStopped && !std::exchange(toldHelpCosts_, true))
        words = tr("%1. This game will not enter the top five").arg(words);
    platform::announceToReaders(words);
}

void MainWindow::resetPuzzle() {
    assistant_.stop();
    board_ = rules::Board(board_.size());
    placeTiles();
    clock_ = rules::Clock();
    showClock();
    startNewGame();
}

}  // namespace board
