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
#include "board/main_window_layout.h"
#include "dialogs/dialogs.h"
#include "platform/controls.h"
#include "platform/fonts_and_colours.h"
#include "platform/reader.h"
#include "platform/system.h"
#include "platform/translations.h"
#include "platform/twips.h"
#include "rules/geometry.h"
#include "rules/spoken.h"

namespace board {

namespace {

using platform::placeTwips;
using platform::rgb;

QLineEdit* makeClockBox(QWidget* parent, const platform::TwipsRect& place,
                        const std::string& text) {
    auto* box = new QLineEdit(QString::fromStdString(text), parent);
    box->setFont(platform::msSansSerif(8.25, true));
    placeTwips(*box, place);
    return box;
}

}  // namespace

MainWindow::MainWindow(rules::GameState& state, GameServices services)
    : platform::Form(nullptr, platform::FormBorder::FixedWithMinimize,
                     platform::CloseRequest::Unload),
      state_(state),
      services_(services),
      assistant_({[this] { return board_; },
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
    setWindowTitle(tr("Tilewarp for Windows95"));
    setWindowIcon(QIcon(QPixmap::fromImage(platform::programIcon())));
    // The board and every control fit even inside a frame thicker than the classic one.
    setMinimumClient(QSize(layout::kMinimumClientWidthPixels, layout::kMinimumClientHeightPixels));
    placeTwips(*this, layout::kWindowAsMade);

    platform::PictureBox& first = tiles_[0];
    first.setFont(platform::verdana(21.75, true));
    first.setBackColour(rgb(128, 255, 255));
    first.setForeColour(rgb(0, 0, 255));
    first.moveTo(layout::kFirstTileAsMade.left, layout::kFirstTileAsMade.top,
                 layout::kFirstTileAsMade.width, layout::kFirstTileAsMade.height);
    // Beneath the tiles, on the blank cell: what a reader finds there.
    blankSpot_ = new platform::ReaderSpot(this);
    blankSpot_->lower();

    minutesBox_ = makeClockBox(this, layout::kMinutesBoxAsMade, clock_.minutesText());
    secondsBox_ = makeClockBox(this, layout::kSecondsBoxAsMade, clock_.secondsText());
    platform::nameForReaders(*minutesBox_, tr("Minutes"));
    platform::nameForReaders(*secondsBox_, tr("Seconds"));
    readClockEdits();
    minutesLabel_ = platform::makeLabel(this, tr("Min:"), layout::kMinutesLabelAsMade);
    secondsLabel_ = platform::makeLabel(this, tr("Sec:"), layout::kSecondsLabelAsMade);
    newBitmapButton_ = platform::makeButton(this, tr("New Bitmap"), layout::kNewBitmapButtonAsMade);
    resetButton_ = platform::makeButton(this, tr("Reset Puzzle"), layout::kResetButtonAsMade);
    exitButton_ = platform::makeButton(this, tr("Exit"), layout::kExitButtonAsMade);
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
    hintAction_ = new QAction(tr("Hint \u2013 this game will not enter the top five"), this);
    hintAction_->setShortcut(QKeySequence(Qt::Key_H));
    solveAction_ = new QAction(tr("Solve \u2013 this game will not enter the top five"), this);
    solveAction_->setShortcut(QKeySequence(Qt::Key_S));
    connect(hintAction_, &QAction::triggered, this, [this] { assistant_.hint(); });
    connect(solveAction_, &QAction::triggered, this, [this] { assistant_.solve(); });
    // On the window too, so that the keys work without the menu (a clock box keeps them).
    addAction(hintAction_);
    addAction(solveAction_);

    // The keys' window (F1, wherever the focus is on this window) and the board read out (B).
    auto* keys = new QAction(this);
    keys->setShortcut(QKeySequence(Qt::Key_F1));
    connect(keys, &QAction::triggered, this, [this] {
        assistant_.stop();  // a window opens over the board
        dialogs::showKeys(*this);
    });
    addAction(keys);
    auto* readBoard = new QAction(this);
    readBoard->setShortcut(QKeySequence(Qt::Key_B));
    connect(readBoard, &QAction::triggered, this, [this] { tellBoard(); });
    addAction(readBoard);
}

void MainWindow::contextMenuEvent(QContextMenuEvent* event) {
    const QRect board(0, 0,
                      platform::pixelsX(layout::kBoardSidePixels * platform::twipsPerPixelX()),
                      platform::pixelsY(layout::kBoardSidePixels * platform::twipsPerPixelY()));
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
    const int16_t left =
        rules::mainWindowLeft(services_.screen.widthTwips(), services_.screen.twipsPerPixelX());
    const int tx = platform::twipsPerPixelX();
    const int ty = platform::twipsPerPixelY();
    moveOuter(left, 0, layout::kOuterWidthPixels * tx, layout::kOuterHeightPixels * ty);
    placeControls();
    drawStartFaces();
    show();
    tiles_[0].setFocus();
    startNewGame();
}

void MainWindow::placeControls() {
    const double tx = platform::twipsPerPixelX();
    const double ty = platform::twipsPerPixelY();
    platform::moveTwips(*exitButton_, layout::kExitLeftPixels * tx, layout::kButtonsTopPixels * ty);
    platform::moveTwips(*newBitmapButton_, layout::kNewBitmapLeftPixels * tx,
                        layout::kButtonsTopPixels * ty);
    platform::moveTwips(*resetButton_, layout::kResetLeftPixels * tx,
                        layout::kButtonsTopPixels * ty);
    platform::moveTwips(*minutesBox_, layout::kMinutesBoxLeftPixels * tx,
                        layout::kClockBoxesTopPixels * ty);
    platform::moveTwips(*secondsBox_, layout::kSecondsBoxLeftPixels * tx,
                        layout::kClockBoxesTopPixels * ty);
    platform::moveTwips(*minutesLabel_, layout::kMinutesLabelLeftPixels * tx,
                        layout::kClockLabelsTopPixels * ty);
    platform::moveTwips(*secondsLabel_, layout::kSecondsLabelLeftPixels * tx,
                        layout::kClockLabelsTopPixels * ty);
}

void MainWindow::loadTilesInUse() {
    // A board of another size gets tiles made for it: a reader's cache of the window would
    // not see hidden tiles shown later (Qt 6.4 with Orca 43).
    while (tiles_.count() < board_.tileCount()) tiles_.load(tiles_.count());
    while (tiles_.count() > board_.tileCount()) tiles_.unloadLast();
}

void MainWindow::drawStartFaces() {
    board_ = rules::Board(rules::BoardSize::FourByFour);
    loadTilesInUse();
    drawFaces(rules::Face::Numbers, TextOrigin::AcrossFromHeight);
}

void MainWindow::drawFaces(rules::Face face, TextOrigin origin) {
    face_ = face;
    const bool picture = rules::isPictureFace(face);
    for (int k = 0; k < board_.tileCount(); ++k) {
        placeTile(k);
        platform::PictureBox& tile = tiles_[k];
        // A picture face is drawn on the shown tile, a text face shown once drawn: the order
        // in which a reader has always heard of a new tile's showing and of its name.
        if (picture) tile.show();
        drawFace(k, face, origin);
        tile.setReaderName(readerNameOf(face, k));
        if (!picture) tile.show();
    }
}

void MainWindow::drawFace(int k, rules::Face face, TextOrigin origin) {
    platform::PictureBox& tile = tiles_[k];
    const rules::TwipsSize size = rules::tileSizeTwips(board_.size(), twipsScale());
    if (rules::isPictureFace(face)) {
        // The picture lies under the board: each tile shows the square under its home cell.
        const QImage& picture = face == rules::Face::Bolts ? boltsPicture() : santaPicture();
        const rules::TwipPoint home =
            rules::twipsPlaceOf(board_.homeOf(k), board_.size(), twipsScale());
        drawPictureFace(tile, picture, home.x, home.y, size.width, size.height);
        return;
    }
    const bool numbers = face == rules::Face::Numbers;
    const TextFaceDivisors divisors = textFaceDivisors(board_.tileCount());
    const int across = numbers && k > 8 ? divisors.acrossFromNumberTen : divisors.across;
    const bool fromWidth = origin == TextOrigin::AcrossFromWidth;
    const double acrossSide = fromWidth ? size.width : size.height;
    const double downSide = fromWidth ? size.height : size.width;
    const QImage& background =
        board_.size() == rules::BoardSize::FourByFour ? blankTile100() : blankTile80();
    drawTextFace(tile, background, numbers ? numberText(k) : letterText(k), acrossSide / across,
                 downSide / divisors.down);
}

rules::TwipsScale MainWindow::twipsScale() const {
    return {platform::twipsPerPixelX(), platform::twipsPerPixelY()};
}

void MainWindow::placeTile(int k) {
    const rules::BoardCell cell = board_.cellOf(k);
    const rules::TwipPoint place = rules::twipsPlaceOf(cell, board_.size(), twipsScale());
    const rules::TwipsSize size = rules::tileSizeTwips(board_.size(), twipsScale());
    // The cell first: the move tells a reader that the description changed.
    tiles_[k].setReaderCell(cell.row, cell.column);
    tiles_[k].moveTo(place.x, place.y, size.width, size.height);
    platform::tellReadersOfSpokenChange(this);
}

void MainWindow::placeTiles() {
    for (int k = 0; k < board_.tileCount(); ++k) placeTile(k);
}

QString MainWindow::readerDescription() const {
    return QString::fromStdString(
        rules::spokenTilesHome(board_.tilesHome(), board_.tileCount(), platform::gameWording()));
}

void MainWindow::paintEvent(QPaintEvent*) {
    // Beneath the tiles: white, so the blank cell shows white as in the icon.
    QPainter painter(this);
    const QPoint corner(
        platform::pixelsX(layout::kBoardSidePixels * platform::twipsPerPixelX()),
        platform::pixelsY(layout::kWhiteBoxHeightPixels * platform::twipsPerPixelY()));
    painter.fillRect(QRect(QPoint(0, 0), corner), Qt::white);
}

double MainWindow::desktopOffsetTwips() const {
    return desktopOffsetPixels() * platform::twipsPerPixelY();
}

void MainWindow::clearTileDrawings() {
    for (int i = 0; i < tiles_.count(); ++i) tiles_[i].clearPicture();
}

void MainWindow::exitGame() {
    assistant_.stop();
    unload();
}

}  // namespace board
