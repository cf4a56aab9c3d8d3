// The main window: the board of tiles over the white box, the three command buttons and
// the clock boxes. Its load() is the program's start-up.
#include "board/main_window.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QIcon>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPixmap>

#include "board/faces.h"
#include "platform/controls.h"
#include "platform/fonts_and_colours.h"
#include "platform/reader.h"
#include "platform/system.h"
#include "platform/twips.h"
#include "rules/geometry.h"

namespace board {

namespace {

using platform::placeTwips;
using platform::rgb;

QLineEdit* makeClockBox(QWidget* parent, double left, double top) {
    auto* box = new QLineEdit("0", parent);
    box->setFont(platform::msSansSerif(8.25, true));
    placeTwips(*box, left, top, 375, 285);
    return box;
}

QPushButton* makeButton(QWidget* parent, const char* caption, double left, double top,
                        double width) {
    auto* button = new platform::CommandButton(caption, parent);
    button->setFont(platform::msSansSerif(8.25, true));
    placeTwips(*button, left, top, width, 465);
    return button;
}

QLabel* makeLabel(QWidget* parent, const char* caption, double left, double top) {
    auto* label = new platform::Label(caption, parent);
    placeTwips(*label, left, top, 345, 225);
    return label;
}

}  // namespace

MainWindow::MainWindow(rules::GameState& state, GameServices services)
    : platform::Form(nullptr, platform::FormBorder::FixedWithMinimize,
                     platform::CloseRequest::Unload),
      state_(state),
      services_(services),
      assistant_({[this] { return arrangement(); },
                  [this](int index, bool inverted) { tiles_[index].showInverted(inverted); },
                  [this](int index) { tileClicked(index); },
                  [this](AssistantNews news, int index) { tellAssistantNews(news, index); }},
                 this),
      tiles_(this, [this](int index) { playerClickedTile(index); }) {
    // The one twips scale of the game, taken from the screen once: whole twips per pixel, so
    // that tiles are whole pixels on any screen.
    platform::setTwipsPerPixel(rules::roundTwipsPerPixel(services_.screen.twipsPerPixelX()),
                               rules::roundTwipsPerPixel(services_.screen.twipsPerPixelY()));
    createControls();
}

void MainWindow::createControls() {
    setWindowTitle("Tilewarp for Windows95");
    setWindowIcon(QIcon(QPixmap::fromImage(platform::programIcon())));
    // The board and every control fit even inside a frame thicker than the classic one.
    setMinimumClient(QSize(400, 440));
    placeTwips(*this, 1410, 1515, 5235, 4140);

    platform::PictureBox& first = tiles_[0];
    first.setFont(platform::verdana(21.75, true));
    first.setBackColour(rgb(128, 255, 255));
    first.setForeColour(rgb(0, 0, 255));
    first.setAutoSize(true);
    first.moveTo(0, 0, 1245, 525);
    // Beneath the tiles, on the blank cell: what a reader finds there.
    blankSpot_ = new platform::ReaderSpot(this);
    blankSpot_->lower();

    minutesBox_ = makeClockBox(this, 2970, 3780);
    secondsBox_ = makeClockBox(this, 3480, 3780);
    platform::nameForReaders(*minutesBox_, "Minutes");
    platform::nameForReaders(*secondsBox_, "Seconds");
    minutesLabel_ = makeLabel(this, "Min:", 3000, 3570);
    secondsLabel_ = makeLabel(this, "Sec:", 3510, 3570);
    newBitmapButton_ = makeButton(this, "New Bitmap", 90, 3570, 1305);
    resetButton_ = makeButton(this, "Reset Puzzle", 1530, 3570, 1305);
    exitButton_ = makeButton(this, "Exit", 3990, 3570, 1155);
    // A reader's press reaches a button whatever window is modal; the game holds it back.
    const auto unlessHeld = [this](void (MainWindow::*command)()) {
        return [this, command] {
            if (!heldByModalForm(*this)) (this->*command)();
        };
    };
    connect(newBitmapButton_, &QPushButton::clicked, this, unlessHeld(&MainWindow::newBitmap));
    connect(resetButton_, &QPushButton::clicked, this, unlessHeld(&MainWindow::resetPuzzle));
    connect(exitButton_, &QPushButton::clicked, this, unlessHeld(&MainWindow::exitGame));
    // A button would take the arrow keys to move the focus; on this window they slide tiles.
    for (QPushButton* button : {newBitmapButton_, resetButton_, exitButton_})
        button->installEventFilter(this);

    setTabOrder(&first, exitButton_);
    setTabOrder(exitButton_, newBitmapButton_);
    setTabOrder(newBitmapButton_, resetButton_);
    setTabOrder(resetButton_, minutesBox_);
    setTabOrder(minutesBox_, secondsBox_);

    clockTimer_ = platform::startTimer(this, 1000, [this] { clockTick(); });
    createAssistantActions();
}

void MainWindow::createAssistantActions() {
    // The menu says what the help costs; the window's own controls stay as they are.
    hintAction_ = new QAction("Hint \u2013 this game will not enter the top five", this);
    hintAction_->setShortcut(QKeySequence(Qt::Key_H));
    solveAction_ = new QAction("Solve \u2013 this game will not enter the top five", this);
    solveAction_->setShortcut(QKeySequence(Qt::Key_S));
    connect(hintAction_, &QAction::triggered, this, [this] { assistant_.hint(); });
    connect(solveAction_, &QAction::triggered, this, [this] { assistant_.solve(); });
    // On the window too, so that the keys work without the menu (a clock box keeps them).
    addAction(hintAction_);
    addAction(solveAction_);
}

void MainWindow::contextMenuEvent(QContextMenuEvent* event) {
    const QRect board(0, 0, platform::pixelsX(400.0 * platform::twipsPerPixelX()),
                      platform::pixelsY(400.0 * platform::twipsPerPixelY()));
    if (!board.contains(event->pos())) return;
    assistant_.stop();
    QMenu menu(this);
    menu.addAction(hintAction_);
    menu.addAction(solveAction_);
    menu.exec(event->globalPos());
}

void MainWindow::load() {
    const std::string executable = services_.executable.path();
    const std::string folder = executable.substr(0, executable.rfind('/') + 1);
    const bool keepBeside =
        platform::isWritableFolder(folder) && !platform::isInstalledProgramFolder(folder);
    // The data folder is made only when the best times are to live there.
    state_.IniFile = rules::bestTimesPath(executable, keepBeside,
                                          keepBeside ? "" : platform::playerDataFolder());
    state_.BitmapName = rules::bitmapNameOf(rules::kNumbers);
    state_.BitmapKind = rules::kNumbers;
    state_.MainLeft =
        rules::mainWindowLeft(services_.screen.widthTwips(), services_.screen.twipsPerPixelX());
    state_.ClockRunning = false;
    const int tx = platform::twipsPerPixelX();
    const int ty = platform::twipsPerPixelY();
    moveOuter(state_.MainLeft, 0, 406 * tx, 470 * ty);
    placeControls();
    state_.TileWidth = static_cast<int16_t>(rules::kTilePixelsFourByFour * tx);
    state_.TileHeight = static_cast<int16_t>(rules::kTilePixelsFourByFour * ty);
    drawStartFaces();
    show();
    tiles_[0].setFocus();
    startNewGame();
}

void MainWindow::placeControls() {
    const double tx = platform::twipsPerPixelX();
    const double ty = platform::twipsPerPixelY();
    platform::moveTwips(*exitButton_, 300 * tx, 408 * ty);
    platform::moveTwips(*newBitmapButton_, 20 * tx, 408 * ty);
    platform::moveTwips(*resetButton_, 120 * tx, 408 * ty);
    platform::moveTwips(*minutesBox_, 224 * tx, 420 * ty);
    platform::moveTwips(*secondsBox_, 258 * tx, 420 * ty);
    platform::moveTwips(*minutesLabel_, 226 * tx, 406 * ty);
    platform::moveTwips(*secondsLabel_, 260 * tx, 406 * ty);
}

void MainWindow::loadTilesInUse() {
    // A board of another size gets tiles made for it: a reader's cache of the window would
    // not see hidden tiles shown later (Qt 6.4 with Orca 43).
    while (tiles_.count() < board_.tileCount()) tiles_.load(tiles_.count());
    while (tiles_.count() > board_.tileCount()) tiles_.unloadLast();
}

void MainWindow::drawStartFaces() {
    state_.TileCount = rules::kTilesFourByFour;
    board_ = rules::Board(rules::BoardSize::FourByFour);
    loadTilesInUse();
    int divisor = 3;
    for (int k = 0; k < board_.tileCount(); ++k) {
        placeTile(k);
        platform::PictureBox& box = tiles_[k];
        if (k > 8) divisor = 5;
        // Across from the height and down from the width: the same on square pixels.
        drawTextFace(box, blankTile100(), numberText(k), box.boxHeight() / divisor,
                     box.boxWidth() / 3);
        box.setReaderName(readerNameOf(rules::kNumbers, k));
        box.show();
    }
}

rules::TwipsScale MainWindow::twipsScale() const {
    return {platform::twipsPerPixelX(), platform::twipsPerPixelY()};
}

void MainWindow::placeTile(int k) {
    const rules::BoardCell cell = board_.cellOf(k);
    const rules::Cell place = rules::twipsPlaceOf(cell, board_.size(), twipsScale());
    const rules::TwipsSize size = rules::tileSizeTwips(board_.size(), twipsScale());
    // The cell first: the move tells a reader that the description changed.
    tiles_[k].setReaderCell(cell.row, cell.column);
    tiles_[k].moveTo(place.x, place.y, size.width, size.height);
    platform::tellReaders(this, QAccessible::DescriptionChanged);
}

void MainWindow::placeTiles() {
    for (int k = 0; k < board_.tileCount(); ++k) placeTile(k);
}

QString MainWindow::readerDescription() const {
    return QString("%1 of %2 tiles home").arg(board_.tilesHome()).arg(board_.tileCount());
}

void MainWindow::paintEvent(QPaintEvent*) {
    // Beneath the tiles: white, so the blank cell shows white as in the icon.
    QPainter painter(this);
    const QPoint corner(platform::pixelsX(400.0 * platform::twipsPerPixelX()),
                        platform::pixelsY(399.0 * platform::twipsPerPixelY()));
    painter.fillRect(QRect(QPoint(0, 0), corner), Qt::white);
}

std::string MainWindow::minutesText() const { return minutesBox_->text().toStdString(); }

std::string MainWindow::secondsText() const { return secondsBox_->text().toStdString(); }

void MainWindow::clearTileDrawings() {
    for (int i = 0; i < tiles_.count(); ++i) tiles_[i].clearPicture();
}

void MainWindow::exitGame() {
    assistant_.stop();
    unload();
}

}  // namespace board
