// The New Bitmap dialog: the player picks the tiles' face and the board size. It returns the
// choice; the board applies it.
#include "dialogs/new_bitmap_dialog.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include "dialogs/new_bitmap_layout.h"
#include "platform/controls.h"
#include "platform/fonts_and_colours.h"
#include "platform/translations.h"
#include "platform/twips.h"

namespace dialogs {

namespace {

using platform::placeTwips;
namespace layout = new_bitmap_layout;

// The controls' extent, in twips: the right edge of the buttons, the bottom of bitmapFrame_.
constexpr double kControlsRight = layout::kOkButton.left + layout::kOkButton.width;
constexpr double kControlsBottom = layout::kBitmapFrame.top + layout::kBitmapFrame.height;

QGroupBox* makeFrame(QWidget* parent, const QString& caption, const platform::TwipsRect& place) {
    auto* frame = new QGroupBox(caption, parent);
    frame->setFocusPolicy(Qt::NoFocus);
    // The title box is as tall as the first family's line: Japanese and Chinese glyphs, taller
    // than the Latin font's, would lose their feet under it.
    if (!platform::scriptFamily().isEmpty())
        frame->setFont(platform::scriptFamilyFirst(parent->font()));
    placeTwips(*frame, place);
    return frame;
}

// Option buttons of one frame are exclusive: they share the frame as their parent.
QRadioButton* makeOption(QGroupBox* frame, const QString& caption,
                         const platform::TwipsRect& place) {
    auto* option = new QRadioButton(caption, frame);
    option->setFont(platform::msSansSerif(8.25, true));
    placeTwips(*option, place);
    return option;
}

// Tab enters a frame at its selected option, as the arrow keys then move within it.
void tabToSelectedOption(const QGroupBox& frame) {
    for (QRadioButton* option : frame.findChildren<QRadioButton*>())
        option->setFocusPolicy(option->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
}

QString shownName(rules::Face face) {
    return QString::fromStdString(rules::shownFaceName(face, platform::gameWording()));
}

}  // namespace

NewBitmapDialog::NewBitmapDialog(DialogHost& host, rules::BitmapChoice inPlay)
    : platform::Form(&host.hostWindow(), platform::FormBorder::SizableNoControls,
                     platform::CloseRequest::Unload),
      host_(host),
      inPlay_(inPlay) {
    createControls();
}

void NewBitmapDialog::createControls() {
    setWindowTitle(tr("New Bitmap"));
    // A frame thicker than the classic one grows the window rather than cutting controls.
    setMinimumClient(QSize(platform::pixelsX(kControlsRight), platform::pixelsY(kControlsBottom)));

    bitmapFrame_ = makeFrame(this, tr("Bitmap"), layout::kBitmapFrame);
    numbersOption_ =
        makeOption(bitmapFrame_, shownName(rules::Face::Numbers), layout::kNumbersOption);
    lettersOption_ =
        makeOption(bitmapFrame_, shownName(rules::Face::Letters), layout::kLettersOption);
    boltsOption_ = makeOption(bitmapFrame_, shownName(rules::Face::Bolts), layout::kBoltsOption);
    santaOption_ = makeOption(bitmapFrame_, shownName(rules::Face::Santa), layout::kSantaOption);
    sizeFrame_ = makeFrame(this, tr("Puzzle Size"), layout::kSizeFrame);
    fourByFourOption_ = makeOption(sizeFrame_, tr("4 x 4"), layout::kFourByFourOption);
    fiveByFiveOption_ = makeOption(sizeFrame_, tr("5 x 5"), layout::kFiveByFiveOption);
    okButton_ = platform::makeButton(this, tr("Ok"), layout::kOkButton);
    cancelButton_ = platform::makeButton(this, tr("Cancel"), layout::kCancelButton);
    connect(okButton_, &QPushButton::clicked, this, [this] { confirm(); });
    connect(cancelButton_, &QPushButton::clicked, this, [this] { cancel(); });

    setTabOrder(cancelButton_, okButton_);
    setTabOrder(okButton_, numbersOption_);
    setTabOrder(numbersOption_, lettersOption_);
    setTabOrder(lettersOption_, boltsOption_);
    setTabOrder(boltsOption_, fourByFourOption_);
    setTabOrder(fourByFourOption_, fiveByFiveOption_);
    setTabOrder(fiveByFiveOption_, santaOption_);
}

QRadioButton& NewBitmapDialog::faceOption(rules::Face face) {
    switch (face) {
        case rules::Face::Letters:
            return *lettersOption_;
        case rules::Face::Bolts:
            return *boltsOption_;
        case rules::Face::Santa:
            return *santaOption_;
        case rules::Face::Numbers:
            break;
    }
    return *numbersOption_;
}

rules::Face NewBitmapDialog::checkedFace() const {
    if (numbersOption_->isChecked()) return rules::Face::Numbers;
    if (lettersOption_->isChecked()) return rules::Face::Letters;
    if (boltsOption_->isChecked()) return rules::Face::Bolts;
    if (santaOption_->isChecked()) return rules::Face::Santa;
    return inPlay_.face;
}

QRadioButton& NewBitmapDialog::sizeOption(bool fourByFour) {
    return fourByFour ? *fourByFourOption_ : *fiveByFiveOption_;
}

void NewBitmapDialog::place() {
    moveOuter(host_.leftTwips(),
              layout::kTopPixels * platform::twipsPerPixelY() + host_.desktopOffsetTwips(),
              host_.outerWidthTwips(), layout::kOuterHeightPixels * platform::twipsPerPixelY());
}

void NewBitmapDialog::load() {
    place();
    faceOption(inPlay_.face).setChecked(true);
    sizeOption(inPlay_.size == rules::BoardSize::FourByFour).setChecked(true);
    tabToSelectedOption(*bitmapFrame_);
    tabToSelectedOption(*sizeFrame_);
}

void NewBitmapDialog::showEvent(QShowEvent* event) {
    platform::Form::showEvent(event);
    // The frames take no focus, so the first control in the keyboard order has it when the
    // dialog opens; shown again after being minimised, it keeps the player's focus.
    if (focusPlaced_) return;
    focusPlaced_ = true;
    cancelButton_->setFocus();
}

void NewBitmapDialog::confirm() {
    const rules::BoardSize size = fourByFourOption_->isChecked() ? rules::BoardSize::FourByFour
                                                                 : rules::BoardSize::FiveByFive;
    choice_ = rules::BitmapChoice{checkedFace(), size};
    host_.clearTileDrawings();
    unload();
}

void NewBitmapDialog::cancel() { unload(); }

std::optional<rules::BitmapChoice> showNewBitmapDialog(DialogHost& host,
                                                       rules::BitmapChoice inPlay) {
    NewBitmapDialog dialog(host, inPlay);
    dialog.showModal();
    return dialog.choice();
}

}  // namespace dialogs
