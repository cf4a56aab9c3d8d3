// The New Bitmap dialog: the player picks the tiles' face and the board size. It reports
// back only through the game state: NewOk, BitmapKind, TileWidth and TileHeight.
#include "dialogs/new_bitmap_dialog.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include "board/main_window.h"
#include "board/state.h"
#include "platform/controls.h"
#include "platform/twips.h"

namespace dialogs {

namespace {

using platform::placeTwips;

// The controls' extent, in twips: the right edge of the buttons, the bottom of Frame1.
constexpr double kControlsRight = 4470 + 1275;
constexpr double kControlsBottom = 240 + 1515;

QGroupBox* makeFrame(QWidget* parent, const char* caption, double left, double top, double width,
                     double height) {
    auto* frame = new QGroupBox(caption, parent);
    frame->setFocusPolicy(Qt::NoFocus);
    placeTwips(*frame, left, top, width, height);
    return frame;
}

// Option buttons of one frame are exclusive: they share the frame as their parent.
QRadioButton* makeOption(QGroupBox* frame, const char* caption, double top, double width,
                         double height = 285) {
    auto* option = new QRadioButton(caption, frame);
    option->setFont(platform::msSansSerif(8.25, true));
    placeTwips(*option, 270, top, width, height);
    return option;
}

// Tab enters a frame at its selected option, as the arrow keys then move within it.
void tabToSelectedOption(const QGroupBox& frame) {
    for (QRadioButton* option : frame.findChildren<QRadioButton*>())
        option->setFocusPolicy(option->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
}

QPushButton* makeButton(QWidget* parent, const char* caption, double top) {
    auto* button = new platform::CommandButton(caption, parent);
    button->setFont(platform::msSansSerif(8.25, true));
    placeTwips(*button, 4470, top, 1275, 525);
    return button;
}

}  // namespace

Form3::Form3(board::Form1& main)
    : platform::Form(&main, platform::FormBorder::SizableNoControls,
                     platform::CloseRequest::Unload),
      main_(main) {
    createControls();
}

void Form3::createControls() {
    setWindowTitle("New Bitmap");
    // A frame thicker than the classic one grows the window rather than cutting controls.
    setMinimumClient(QSize(platform::pixelsX(kControlsRight), platform::pixelsY(kControlsBottom)));

    Frame1 = makeFrame(this, "Bitmap", 210, 240, 1515, 1515);
    Option1 = makeOption(Frame1, "Numbers", 330, 1125);
    Option2 = makeOption(Frame1, "Letters", 630, 1125);
    Option3 = makeOption(Frame1, "Bolts", 930, 915);
    Option6 = makeOption(Frame1, "Santa", 1230, 945, 255);
    Frame2 = makeFrame(this, "Puzzle Size", 2250, 240, 1515, 1395);
    Option4 = makeOption(Frame2, "4 x 4", 330, 855);
    Option5 = makeOption(Frame2, "5 x 5", 630, 795);
    Ok = makeButton(this, "Ok", 360);
    Cancel = makeButton(this, "Cancel", 1110);
    connect(Ok, &QPushButton::clicked, this, [this] { confirm(); });
    connect(Cancel, &QPushButton::clicked, this, [this] { cancel(); });

    setTabOrder(Cancel, Ok);
    setTabOrder(Ok, Option1);
    setTabOrder(Option1, Option2);
    setTabOrder(Option2, Option3);
    setTabOrder(Option3, Option4);
    setTabOrder(Option4, Option5);
    setTabOrder(Option5, Option6);
}

QRadioButton& Form3::faceOption(int16_t bitmapKind) {
    switch (bitmapKind) {
        case board::kLetters:
            return *Option2;
        case board::kBolts:
            return *Option3;
        case board::kSanta:
            return *Option6;
        default:
            return *Option1;
    }
}

QRadioButton& Form3::sizeOption(bool fourByFour) { return fourByFour ? *Option4 : *Option5; }

void Form3::load() {
    const board::GameState& state = main_.state();
    moveOuter(main_.leftTwips(), 320 * state.TwipsY, main_.outerWidthTwips(), 150 * state.TwipsY);
    faceOption(state.BitmapKind).setChecked(true);
    sizeOption(board::isFourByFour(state)).setChecked(true);
    tabToSelectedOption(*Frame1);
    tabToSelectedOption(*Frame2);
}

void Form3::showEvent(QShowEvent* event) {
    platform::Form::showEvent(event);
    // The frames take no focus, so the first control in the keyboard order has it.
    Cancel->setFocus();
}

void Form3::confirm() {
    board::GameState& state = main_.state();
    state.NewOk = 1;
    if (Option1->isChecked()) state.BitmapKind = board::kNumbers;
    if (Option2->isChecked()) state.BitmapKind = board::kLetters;
    if (Option3->isChecked()) state.BitmapKind = board::kBolts;
    if (Option6->isChecked()) state.BitmapKind = board::kSanta;
    const int pixels = Option4->isChecked() ? 100 : 80;
    state.TileWidth = static_cast<int16_t>(pixels * state.TwipsX);
    state.TileHeight = static_cast<int16_t>(pixels * state.TwipsY);
    for (int i = 0; i <= 23; ++i) main_.tile(i).clearPicture();
    unload();
}

void Form3::cancel() {
    main_.state().NewOk = 0;
    unload();
}

void showNewBitmapDialog(board::Form1& main) {
    Form3 dialog(main);
    dialog.showModal();
}

}  // namespace dialogs
