// The name entry "One of the Best": asks a qualifying solver's name and hands over to the
// top-five table.
#include "dialogs/name_entry.h"

#include <QLineEdit>
#include <limits>

#include "dialogs/name_entry_layout.h"
#include "dialogs/top_five.h"
#include "platform/controls.h"
#include "platform/fonts_and_colours.h"
#include "platform/reader.h"
#include "platform/translations.h"
#include "platform/twips.h"
#include "rules/spoken.h"

namespace dialogs {

namespace {

using platform::placeTwips;
namespace layout = name_entry_layout;

// Asks for a name in a modal window and passes it, with the host and the solved game, to the
// top-five table. The constructor makes the controls, load() fills in the texts that depend on the
// game, and Ok reads the name, unloads the window and opens the table.
QFont windowFont() { return platform::msSansSerif(8.25, true); }

}  // namespace

NameEntry::NameEntry(DialogHost& host, const SolvedGame& game)
    : platform::Form(&host.hostWindow(), platform::FormBorder::FixedNoControls,
                     platform::CloseRequest::Ignore),
      host_(host),
      game_(game) {
    setWindowTitle(tr("One of the Best"));

    platform::makeIconImage(this, layout::kIcon);
    intro_ =
        platform::makeLabel(this, tr("Your solving time is one of the five best for the bitmap:"),
                            windowFont(), layout::kIntro, {.wordWrap = true});
    // Empty until load() writes the name of the face that was solved.
    bitmapLabel_ =
        platform::makeLabel(this, "", windowFont(), layout::kBitmapLabel, {.centred = true});
    // A reader hears the face with the line above it, and the prompt as the box's label.
    platform::hideFromReaders(*bitmapLabel_);
    auto* ask = platform::makeLabel(this, tr("Please enter your name:"), windowFont(),
                                    layout::kPrompt, {.centred = true});

    nameBox_ = new QLineEdit(this);
    nameBox_->setFont(windowFont());
    // Lifts QLineEdit's default limit of 32767 characters.
    nameBox_->setMaxLength(std::numeric_limits<int>::max());
    placeTwips(*nameBox_, layout::kNameBox);
    ask->setBuddy(nameBox_);

    okButton_ = platform::makeButton(this, tr("Ok"), layout::kOkButton);
    connect(okButton_, &QPushButton::clicked, this, &NameEntry::okClicked);

    setTabOrder(nameBox_, okButton_);
}

// At 15 twips to the pixel and no desktop offset, the top is 170 * 15 = 2550 and the height 300 *
// 15 = 4500.
void NameEntry::place() {
    moveOuter(host_.leftTwips(),
              platform::twipsPerPixelY() * layout::kTopPixels + host_.desktopOffsetTwips(),
              host_.outerWidthTwips(), platform::twipsPerPixelY() * layout::kOuterHeightPixels);
}

void NameEntry::load() {
    place();
    const QString face =
        QString::fromStdString(rules::shownFaceName(game_.face, platform::gameWording()));
    bitmapLabel_->setText(face);
    // The time the player solved in, which the window does not show.
    const std::string time = rules::spokenDuration(game_.clock.value(), platform::gameWording());
    // An empty spoken time takes the sentence without a duration. The two-argument arg() fills
    // both places in one pass, so a percent sign in the time cannot be taken for a place marker.
    const QString intro =
        time.empty() ? tr("Your solving time is one of the five best for the bitmap: %1").arg(face)
                     : tr("Your solving time, %1, is one of the five best for the bitmap: %2")
                           .arg(QString::fromStdString(time), face);
    platform::nameForReaders(*intro_, intro);
}

void NameEntry::showEvent(QShowEvent* event) {
    platform::Form::showEvent(event);
    nameBox_->setFocus();
}

// The name is copied before unload(), and the table opens after it, so the entry is already closed
// by then. host_ and game_ are still used at that point, so the object must outlive this handler;
// showNameEntry() keeps it on its stack. A name of spaces alone is not empty and goes on to the
// table.
void NameEntry::okClicked() {
    const std::string playerName = nameBox_->text().toStdString();
    unload();
    // An empty name records nothing.
    if (!playerName.empty()) showTopFive(host_, game_, playerName);
}

void showNameEntry(DialogHost& host, const SolvedGame& game) {
    NameEntry entry(host, game);
    entry.showModal();
}

}  // namespace dialogs
