// The two notice bars laid across the main window's lower edge: the solution notice at
// the start of every game and the congratulations bar after a solve.
#include "dialogs/notice_bars.h"

#include <QPushButton>

#include "dialogs/notice_bars_layout.h"
#include "dialogs/qualification.h"
#include "platform/controls.h"
#include "platform/fonts_and_colours.h"
#include "platform/reader.h"
#include "platform/translations.h"
#include "platform/twips.h"
#include "rules/spoken.h"

namespace dialogs {

namespace {

using platform::placeTwips;
namespace layout = notice_bars_layout;

}  // namespace

NoticeBar::NoticeBar(DialogHost& host)
    : platform::Form(&host.hostWindow(), platform::FormBorder::None,
                     platform::CloseRequest::Ignore),
      host_(host) {
    // The fill paints the palette's Window colour, so it works together with the grey set below.
    setAutoFillBackground(true);
    QPalette grey = palette();
    grey.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(grey);
}

void NoticeBar::addControls(QPushButton* ok, QLabel* message, const QStringList& notes) {
    ok_ = ok;
    message_ = message;
    ok_->setFocusPolicy(Qt::StrongFocus);
    // A reader hears the message as the Ok's label and the notes as its description: as the
    // bar opens, and again when the player asks where the focus is.
    message_->setBuddy(ok_);
    if (!notes.isEmpty()) platform::describeForReaders(*ok_, notes.join(" "));
}

void NoticeBar::load() { place(); }

void NoticeBar::place() {
    // In from each side of the main window as the game gave it: a frame the desktop draws
    // wider makes the bar no wider.
    moveOuter(host_.leftTwips() + layout::kSideInsetTwips,
              platform::twipsPerPixelY() * layout::kTopPixels + host_.desktopOffsetTwips(),
              host_.givenWidthTwips() - 2 * layout::kSideInsetTwips,
              platform::twipsPerPixelY() * layout::kHeightPixels);
}

void NoticeBar::showEvent(QShowEvent* event) {
    platform::Form::showEvent(event);
    // Runs at every showing, so Ok has the focus each time the bar appears.
    ok_->setFocus();
}

SolutionNotice::SolutionNotice(DialogHost& host) : NoticeBar(host) {
    auto* ok = platform::makeButton(this, tr("Ok"), layout::kSolutionOkButton);
    auto* label = platform::makeLabel(
        this,
        tr("This is what the puzzle solution looks like.  To scramble the blocks and start the "
           "puzzle, click \"Ok\""),
        platform::msSansSerif(8.25, true), layout::kSolutionMessage, {.wordWrap = true});
    platform::makeIconImage(this, layout::kSolutionIcon);
    // Heard with the message, as the bar opens: the key that starts the game.
    addControls(ok, label, {tr("Press Space to start. F1 tells the keys.")});
    connect(ok, &QPushButton::clicked, this, [this] { unload(); });
}

CongratulationsBar::CongratulationsBar(DialogHost& host, const SolvedGame& game)
    : NoticeBar(host), game_(game) {
    auto* ok = platform::makeButton(this, tr("Ok"), layout::kCongratulationsOkButton);
    auto* label =
        platform::makeLabel(this, tr("Congratulations!!  You solved it!!"),
                            platform::msSansSerif(9.75, true), layout::kCongratulationsMessage);
    platform::makeIconImage(this, layout::kCongratulationsIcon);
    // Heard with the message, as the bar opens; nothing of it is drawn.
    QStringList notes;
    const std::string time = rules::spokenDuration(game.clock.value(), platform::gameWording());
    if (!time.empty()) notes << tr("In %1.").arg(QString::fromStdString(time));
    if (!host.mayEnterTopFive())
        notes << tr("With Hint or Solve, this game does not enter the top five.");
    addControls(ok, label, notes);
    connect(ok, &QPushButton::clicked, this, [this] {
        unload();
        if (host_.mayEnterTopFive()) runQualificationCheck(host_, game_);
    });
}

void showSolutionNotice(DialogHost& host) {
    SolutionNotice notice(host);
    notice.showModal();
}

void showCongratulations(DialogHost& host, const SolvedGame& game) {
    CongratulationsBar bar(host, game);
    bar.showModal();
}

}  // namespace dialogs
