// The name entry "One of the Best": asks a qualifying solver's name and hands over to the
// top-five table.
#include "dialogs/name_entry.h"

#include <QLineEdit>
#include <limits>

#include "board/main_window.h"
#include "dialogs/top_five.h"
#include "platform/controls.h"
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

Form5::Form5(board::Form1& main)
    : platform::Form(&main, platform::FormBorder::FixedNoControls, platform::CloseRequest::Ignore),
      main_(main) {
    setWindowTitle("One of the Best");

    platform::makeIconImage(this, 2760, 150);
    auto* intro = makeLabel(
        this, "Your solving time is one of the five best for the bitmap:", Qt::AlignLeft, true);
    placeTwips(*intro, 2130, 840, 1785, 705);
    Bname = makeLabel(this, "", Qt::AlignHCenter);
    placeTwips(*Bname, 240, 1500, 5505, 345);
    auto* ask = makeLabel(this, "Please enter your name:", Qt::AlignHCenter);
    placeTwips(*ask, 1860, 1980, 2355, 345);

    Text1 = new QLineEdit(this);
    Text1->setFont(windowFont());
    Text1->setMaxLength(std::numeric_limits<int>::max());
    placeTwips(*Text1, 1950, 2340, 2115, 345);

    Ok = new platform::CommandButton("Ok", this);
    Ok->setFont(windowFont());
    placeTwips(*Ok, 2400, 2940, 1185, 555);
    connect(Ok, &QPushButton::clicked, this, &Form5::okClicked);

    setTabOrder(Text1, Ok);
}

void Form5::load() {
    const board::GameState& state = main_.state();
    moveOuter(main_.leftTwips(), state.TwipsY * 170, main_.outerWidthTwips(), state.TwipsY * 300);
    Bname->setText(QString::fromStdString(state.BitmapName));
}

void Form5::showEvent(QShowEvent* event) {
    platform::Form::showEvent(event);
    Text1->setFocus();
}

void Form5::okClicked() {
    main_.state().PlayerName = Text1->text().toStdString();
    unload();
    // An empty name records nothing.
    if (!main_.state().PlayerName.empty()) showTopFive(main_);
}

void showNameEntry(board::Form1& main) {
    Form5 entry(main);
    entry.showModal();
}

}  // namespace dialogs
