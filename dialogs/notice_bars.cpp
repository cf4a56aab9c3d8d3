// The two notice bars laid across the main window's lower edge: the solution notice at
// the start of every game and the congratulations bar after a solve.
#include "dialogs/notice_bars.h"

#include <QPushButton>

#include "dialogs/qualification.h"
#include "platform/controls.h"
#include "platform/fonts_and_colours.h"
#include "platform/reader.h"
#include "platform/twips.h"

namespace dialogs {

namespace {

using platform::placeTwips;

platform::CommandButton* makeOk(QWidget* parent) {
    auto* ok = new platform::CommandButton("Ok", parent);
    ok->setFont(platform::msSansSerif(8.25, true));
    return ok;
}

}  // namespace

NoticeBar::NoticeBar(DialogHost& host)
    : platform::Form(&host.hostWindow(), platform::FormBorder::None,
                     platform::CloseRequest::Ignore),
      host_(host) {
    setAutoFillBackground(true);
    QPalette grey = palette();
    grey.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(grey);
}

void NoticeBar::addControls(QPushButton* ok, QLabel* message) {
    ok_ = ok;
    message_ = message;
    ok_->setFocusPolicy(Qt::StrongFocus);
}

void NoticeBar::load() {
    moveOuter(host_.leftTwips() + 30, platform::twipsPerPixelY() * 424,
              host_.outerWidthTwips() - 60, platform::twipsPerPixelY() * 44);
}

void NoticeBar::showEvent(QShowEvent* event) {
    platform::Form::showEvent(event);
    ok_->setFocus();
}

SolutionNotice::SolutionNotice(DialogHost& host) : NoticeBar(host) {
    auto* ok = makeOk(this);
    placeTwips(*ok, 5100, 60, 855, 525);
    auto* label = new platform::Label(
        "This is what the puzzle solution looks like.  To scramble the blocks and start the "
        "puzzle, click \"Ok\"",
        this, true);
    label->setFont(platform::msSansSerif(8.25, true));
    placeTwips(*label, 570, 90, 4455, 615);
    platform::makeIconImage(this, 60, 90);
    addControls(ok, label);
    connect(ok, &QPushButton::clicked, this, [this] { unload(); });
}

CongratulationsBar::CongratulationsBar(DialogHost& host) : NoticeBar(host) {
    auto* ok = makeOk(this);
    placeTwips(*ok, 4590, 90, 1065, 525);
    auto* label = new platform::Label("Congratulations!!  You solved it!!", this);
    label->setFont(platform::msSansSerif(9.75, true));
    placeTwips(*label, 930, 180, 3525, 315);
    platform::makeIconImage(this, 210, 90);
    if (!host.mayEnterTopFive()) {
        // Heard with the message, as the bar opens; nothing of it is drawn.
        auto* spot = new platform::ReaderSpot(this);
        spot->setReaderText("With Hint or Solve, this game does not enter the top five.", {});
        placeTwips(*spot, 930, 510, 3525, 15);
    }
    addControls(ok, label);
    connect(ok, &QPushButton::clicked, this, [this] {
        unload();
        if (host_.mayEnterTopFive()) runQualificationCheck(host_);
    });
}

void showSolutionNotice(DialogHost& host) {
    SolutionNotice notice(host);
    notice.showModal();
}

void showCongratulations(DialogHost& host) {
    CongratulationsBar bar(host);
    bar.showModal();
}

}  // namespace dialogs
