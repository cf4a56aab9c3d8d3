// The main window: the board of tiles over the white box, the three command buttons and
// the clock boxes. Its load() is the program's start-up.
#include "board/main_window.h"

#include <QIcon>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>

#include "board/faces.h"
#include "board/geometry.h"
#include "platform/controls.h"
#include "platform/system.h"
#include "platform/twips.h"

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

Form1::Form1(GameState& state, GameServices services)
    : platform::Form(nullptr, platform::FormBorder::FixedWithMinimize,
                     platform::CloseRequest::Unload),
      state_(state),
      services_(services),
      Btn(this, [this](int index) { tileClicked(index); }) {
    // The toolkit's twips follow the screen; tiles are whole pixels on any screen.
    platform::setTwipsPerPixel(roundTwipsPerPixel(services_.screen.twipsPerPixelX()),
                               roundTwipsPerPixel(services_.screen.twipsPerPixelY()));
    createControls();
}

void Form1::createControls() {
    setWindowTitle("Tilewarp for Windows95");
    setWindowIcon(QIcon(QPixmap::fromImage(platform::programIcon())));
    // The board and every control fit even inside a frame thicker than the classic one.
    setMinimumClient(QSize(400, 440));
    placeTwips(*this, 1410, 1515, 5235, 4140);

    platform::PictureBox& first = Btn[0];
    first.setFont(platform::verdana(21.75, true));
    first.setBackColour(rgb(128, 255, 255));
    first.setForeColour(rgb(0, 0, 255));
    first.setAutoSize(true);
    first.moveTo(0, 0, 1245, 525);

    Text1 = makeClockBox(this, 2970, 3780);
    Text2 = makeClockBox(this, 3480, 3780);
    Label1 = makeLabel(this, "Min:", 3000, 3570);
    Label2 = makeLabel(this, "Sec:", 3510, 3570);
    Newb = makeButton(this, "New Bitmap", 90, 3570, 1305);
    Reset = makeButton(this, "Reset Puzzle", 1530, 3570, 1305);
    Exitit = makeButton(this, "Exit", 3990, 3570, 1155);
    connect(Newb, &QPushButton::clicked, this, [this] { newBitmap(); });
    connect(Reset, &QPushButton::clicked, this, [this] { resetPuzzle(); });
    connect(Exitit, &QPushButton::clicked, this, [this] { exitGame(); });

    setTabOrder(&first, Exitit);
    setTabOrder(Exitit, Newb);
    setTabOrder(Newb, Reset);
    setTabOrder(Reset, Text1);
    setTabOrder(Text1, Text2);

    // Every text face starts as a copy of a blank tile.
    Btn1 = platform::inDrawingFormat(platform::loadPicture(":/Btn1.bmp", "bmp"));
    Btn2 = platform::inDrawingFormat(platform::loadPicture(":/Btn2.bmp", "bmp"));
    Santa = platform::loadPicture(":/Santa.bmp", "bmp");
    Bolts = platform::loadPicture(":/Bolts.bmp", "bmp");

    Timer1 = platform::startTimer(this, 1000, [this] { clockTick(); });
}

void Form1::load() {
    const std::string executable = services_.executable.path();
    const std::string folder = executable.substr(0, executable.rfind('/') + 1);
    const bool keepBeside =
        platform::isWritableFolder(folder) && !platform::isInstalledProgramFolder(folder);
    // The data folder is made only when the best times are to live there.
    state_.IniFile =
        bestTimesPath(executable, keepBeside, keepBeside ? "" : platform::playerDataFolder());
    state_.BitmapName = bitmapNameOf(kNumbers);
    state_.BitmapKind = kNumbers;
    state_.TwipsX = roundTwipsPerPixel(services_.screen.twipsPerPixelX());
    state_.TwipsY = roundTwipsPerPixel(services_.screen.twipsPerPixelY());
    state_.MainLeft =
        mainWindowLeft(services_.screen.widthTwips(), services_.screen.twipsPerPixelX());
    state_.Running = 0;
    moveOuter(state_.MainLeft, 0, 406 * state_.TwipsX, 470 * state_.TwipsY);
    placeControls();
    state_.TileWidth = static_cast<int16_t>(100 * state_.TwipsX);
    state_.TileHeight = static_cast<int16_t>(100 * state_.TwipsY);
    for (int i = 1; i <= 23; ++i) Btn.load(i);
    drawStartFaces();
    show();
    Btn[0].setFocus();
    StartNewGame();
}

void Form1::placeControls() {
    const double tx = state_.TwipsX;
    const double ty = state_.TwipsY;
    platform::moveTwips(*Exitit, 300 * tx, 408 * ty);
    platform::moveTwips(*Newb, 20 * tx, 408 * ty);
    platform::moveTwips(*Reset, 120 * tx, 408 * ty);
    platform::moveTwips(*Text1, 224 * tx, 420 * ty);
    platform::moveTwips(*Text2, 258 * tx, 420 * ty);
    platform::moveTwips(*Label1, 226 * tx, 406 * ty);
    platform::moveTwips(*Label2, 260 * tx, 406 * ty);
}

void Form1::drawStartFaces() {
    state_.TileCount = 15;
    int divisor = 3;
    layOutHomeCells(state_, outerWidthTwips(), [&](int k) {
        PlaceTile(k, state_.HomeX[k], state_.HomeY[k]);
        platform::PictureBox& box = Btn[k];
        if (k > 8) divisor = 5;
        // Across from the height and down from the width: the same on square pixels.
        drawTextFace(box, Btn1, numberText(k), box.boxHeight() / divisor, box.boxWidth() / 3);
        box.show();
    });
}

void Form1::PlaceTile(int k, int16_t x, int16_t y) {
    Btn[k].moveTo(x, y, state_.TileWidth, state_.TileHeight);
}

void Form1::paintEvent(QPaintEvent*) {
    // Beneath the tiles: white, so the blank cell shows white as in the icon.
    QPainter painter(this);
    const QPoint corner(platform::pixelsX(400.0 * state_.TwipsX),
                        platform::pixelsY(399.0 * state_.TwipsY));
    painter.fillRect(QRect(QPoint(0, 0), corner), Qt::white);
}

void Form1::exitGame() { unload(); }

}  // namespace board
