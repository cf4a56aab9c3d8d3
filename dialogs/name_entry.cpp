// The name entry "One of the Best": asks a qualifying solver's name and hands over to the
// top-five table.
#include "dialogs/name_entry.h"

#include <QLineEdit>
#include <limits>

#include "dialogs/top_five.h"
#include "platform/controls.h"
#include "platform/fonts_and_colours.h"
#include "platform/reader.h"
#include "platform/twips.h"

namespace dialogs {

namespace {

using platform::placeTwips;

QFont windowFont() { return platform::msSansSerif(8.25, true); }

platform::Label* makeLabel(QWidget* parent, const QString& caption, Qt::Alignment alignment,
                           bool wordWrap = false) {
    auto* label = new platform::Label(caption, parent, wordWrap);
    label->setFont(windowFont());
    label->setAlignment(alignment | Qt::AlignTop);
    return label;
}

}  // namespace

NameEntry::NameEntry(DialogHost& host)
    : platform::Form(&host.hostWindow(), platform::FormBorder::FixedNoControls,
                     platform::CloseRequest::Ignore),
      host_(host) {
    setWindowTitle("One of the Best");

    platform::makeIconImage(this, 2760, 150);
    intro_ = makeLabel(
        this, "Your solving time is one of the five best for the bitmap:", Qt::AlignLeft, true);
    placeTwips(*intro_, 2130, 840, 1785, 705);
    bitmapLabel_ = makeLabel(this, "", Qt::AlignHCenter);
    // A reader hears the face with the line above it, and the prompt as the box's label.
    platform::hideFromReaders(*bitmapLabel_);
    placeTwips(*bitmapLabel_, 240, 1500, 5505, 345);
    auto* ask = makeLabel(this, "Please enter your name:", Qt::AlignHCenter);
    placeTwips(*ask, 1860, 1980, 2355, 345);

    nameBox_ = new QLineEdit(this);
    nameBox_->setFont(windowFont());
    nameBox_->setMaxLength(std::numeric_limits<int>::max());
    placeTwips(*nameBox_, 1950, 2340, 2115, 345);
    ask->setBuddy(nameBox_);

    okButton_ = new platform::CommandButton("Ok", this);
    okButton_->setFont(windowFont());
    placeTwips(*okButton_, 2400, 2940, 1185, 555);
    connect(okButton_, &QPushButton::clicked, this, &NameEntry::okClicked);

    setTabOrder(nameBox_, okButton_);
}

void NameEntry::load() {
    const rules::GameState& state = host_.state();
    moveOuter(host_.leftTwips(), platform::twipsPerPixelY() * 170, host_.outerWidthTwips(),
              platform::twipsPerPixelY() * 300);
    bitmapLabel_->setText(QString::fromStdString(state.BitmapName));
    platform::nameForReaders(*intro_, intro_->text() + " " + bitmapLabel_->text());
}

void NameEntry::showEvent(QShowEvent* event) {
    platform::Form::showEvent(event);
    nameBox_->setFocus();
}

void NameEntry::okClicked() {
    host_.state().PlayerName = nameBox_->text().toStdString();
    unload();
    // An empty name records nothing.
    if (!host_.state().PlayerName.empty()) showTopFive(host_);
}

void showNameEntry(DialogHost& host) {
    NameEntry entry(host);
    entry.showModal();
}

}  // namespace dialogs
