// The top-five table "Top Five Puzzlemasters": records the new time with the player's name
// in the current face's five best and shows them; Clear Times empties them.
#include "dialogs/top_five.h"

#include <QPainter>
#include <QPushButton>
#include <QTextLayout>
#include <QTimer>
#include <memory>
#include <utility>
#include <vector>

#include "dialogs/best_times_file.h"
#include "dialogs/best_times_warning.h"
#include "dialogs/top_five_layout.h"
#include "platform/controls.h"
#include "platform/fonts_and_colours.h"
#include "platform/reader.h"
#include "platform/translations.h"
#include "platform/twips.h"
#include "rules/spoken.h"

namespace dialogs {

namespace {

using platform::placeTwips;
namespace layout = top_five_layout;

QFont boldFont() { return platform::msSansSerif(8.25, true); }

platform::Label* makeBoldLabel(QWidget* parent, const QString& caption,
                               const platform::TwipsRect& place,
                               platform::LabelOptions options = {}) {
    return platform::makeLabel(parent, caption, boldFont(), place, options);
}

int rowTop(int row) { return layout::kFirstRowTop + layout::kRowPitch * row; }

// A name too long for its row ends in an ellipsis rather than being cut through a letter;
// the whole name is in the tooltip.
class NameLabel : public platform::Label {
public:
    explicit NameLabel(QWidget* parent) : platform::Label("", parent) {
        setFont(boldFont());
        setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        // A pasted line end shows as the blank that the file keeps in its place.
        QString name = text();
        name.replace('\r', ' ').replace('\n', ' ');
        const QString shown = fontMetrics().elidedText(name, Qt::ElideRight, width());
        setToolTip(shown == name ? QString() : name);
        QPainter painter(this);
        painter.setPen(palette().color(foregroundRole()));
        // On the row's baseline, whatever script the name is in.
        painter.drawText(rect().translated(0, -qRound(platform::baselineLift(shown, font()))),
                         static_cast<int>(alignment()), shown);
    }
};

// The ordinals beside the rows: one word of the caption a line, each line at the top of its
// row (which the font's own line height would miss by a pixel a row) and on the row's baseline.
class RowOrdinals : public platform::Label {
public:
    RowOrdinals(const QString& caption, QWidget* parent) : platform::Label(caption, parent, true) {
        setFont(boldFont());
    }
    // Offsets in pixels from the label's top of the lines' tops.
    void setLineTops(std::vector<int> tops) { lineTops_ = std::move(tops); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(palette().color(foregroundRole()));
        const QStringList words = text().split(' ', Qt::SkipEmptyParts);
        for (qsizetype i = 0; i < words.size(); ++i) {
            const size_t row = size_t(i);
            const int top = row < lineTops_.size() ? lineTops_[row]
                                                   : static_cast<int>(i) * fontMetrics().height();
            QTextLayout layout(words[i], font());
            QTextOption option;
            option.setWrapMode(QTextOption::NoWrap);
            layout.setTextOption(option);
            layout.beginLayout();
            QTextLine line = layout.createLine();
            line.setLineWidth(width());
            layout.endLayout();
            line.setPosition(QPointF(0, top - qRound(platform::baselineLift(words[i], font()))));
            layout.draw(&painter, QPointF(0, 0));
        }
    }

private:
    std::vector<int> lineTops_;
};

}  // namespace

TopFiveTable::TopFiveTable(DialogHost& host, const SolvedGame& game, std::string playerName)
    : platform::Form(&host.hostWindow(), platform::FormBorder::FixedNoControls,
                     platform::CloseRequest::Ignore),
      host_(host),
      game_(game),
      playerName_(std::move(playerName)) {
    setWindowTitle(tr("Top Five Puzzlemasters"));

    intro_ = makeBoldLabel(this, tr("Top Five solving times for the bitmap:"), layout::kIntro,
                           {.wordWrap = true});
    platform::makeIconImage(this, layout::kIcon);
    bitmapLabel_ = makeBoldLabel(this, "", layout::kBitmapLabel, {.centred = true});
    auto* heading =
        makeBoldLabel(this, tr("Place         Puzzlemaster         Time"), layout::kHeading);
    auto* units = platform::makeLabel(this, tr("Min:  Sec:"), platform::msSansSerif(8.25, false),
                                      layout::kUnits);
    // A reader hears the face with the line above it, and each place as one line (see
    // showRows) in place of the columns.
    for (QWidget* column : {static_cast<QWidget*>(bitmapLabel_), static_cast<QWidget*>(heading),
                            static_cast<QWidget*>(units)})
        platform::hideFromReaders(*column);

    createRows();
    beatenLine_ = makeBoldLabel(this, "", layout::kBeatenLine, {.centred = true});
    beatenLine_->hide();

    okButton_ = platform::makeButton(this, tr("Ok"), layout::kOkButton);
    clearButton_ = platform::makeButton(this, tr("Clear Times"), layout::kClearButton);
    setTabOrder(okButton_, clearButton_);
    connect(okButton_, &QPushButton::clicked, this, [this] {
        // Closed before its warning came (a key pressed while the file was being written):
        // the warning comes first.
        tellWhatWasNotKept();
        unload();
    });
    connect(clearButton_, &QPushButton::clicked, this, [this] { clearTimes(); });
}

void TopFiveTable::createRows() {
    auto* ordinals = new RowOrdinals(tr("1st 2nd 3rd 4th 5th"), this);
    placeTwips(*ordinals, layout::kOrdinalsLeft, layout::kFirstRowTop, layout::kOrdinalsWidth,
               layout::kOrdinalsHeight);
    ordinals_ = ordinals;
    platform::hideFromReaders(*ordinals);
    std::vector<int> lineTops;
    for (size_t row = 0; row < 5; ++row) {
        const int r = static_cast<int>(row);
        placeNames_[row] = new NameLabel(this);
        placeTwips(*placeNames_[row], layout::kPlaceNameLeft, rowTop(r), layout::kPlaceNameWidth,
                   layout::kRowPitch);
        placeTimes_[row] =
            makeBoldLabel(this, "",
                          {layout::kPlaceTimeLeft, rowTop(r), layout::kPlaceTimeWidths[row],
                           layout::kPlaceTimeHeights[row]});
        platform::hideFromReaders(*placeTimes_[row]);
        nameRowForReaders(row, {});
        lineTops.push_back(placeNames_[row]->y() - ordinals->y());
    }
    ordinals->setLineTops(std::move(lineTops));
}

void TopFiveTable::load() {
    const rules::GameState& state = host_.state();
    moveOuter(host_.leftTwips(), host_.topTwips(), host_.outerWidthTwips(),
              platform::twipsPerPixelY() * layout::kOuterHeightPixels);
    // The check that opened the chain has vetted the time; a time that is no time is not
    // recorded.
    const std::optional<int> newTime = rules::solvingSeconds(game_.clock.value());
    // The face's table is kept under its stored name; the player reads its shown one.
    const std::string face = rules::faceName(game_.face);
    bitmapLabel_->setText(
        QString::fromStdString(rules::shownFaceName(game_.face, platform::gameWording())));
    platform::nameForReaders(
        *intro_, tr("%1 %2", "the intro and the face").arg(intro_->text(), bitmapLabel_->text()));
    if (!newTime) return;
    const std::optional<TableChange> change =
        changeOfTheFile([file = state.IniFile, face, time = *newTime, name = playerName_] {
            return insertBestTime(file, face, time, name);
        });
    if (!change) return;
    // The rows show the table as it would stand; a warning above them tells that the file
    // did not take it.
    showRows(change->rows);
    if (change->beatenMeanwhile) {
        beatenLine_->setText(tr("Meanwhile five faster times were recorded: yours was not kept."));
        beatenLine_->show();
    }
    if (change->saved.refused()) pendingWarning_ = timeNotKeptText(state.IniFile, change->saved);
}

std::optional<TableChange> TopFiveTable::changeOfTheFile(std::function<TableChange()> change) {
    // The change may wait for another copy of the game writing the file, or for a slow disk:
    // the windows go on meanwhile.
    changing_ = true;
    auto result = std::make_shared<TableChange>();
    const bool done = waitForWork([result, change = std::move(change)] { *result = change(); });
    changing_ = false;
    if (!done) return std::nullopt;
    return *result;
}

void TopFiveTable::clearTimes() {
    // A reader's second press while the first is being written is the same press.
    if (changing_) return;
    const rules::GameState& state = host_.state();
    const std::optional<TableChange> change =
        changeOfTheFile([file = state.IniFile, face = std::string(rules::faceName(game_.face))] {
            return clearBestTimes(file, face);
        });
    if (!change) return;
    showRows(change->rows);
    if (change->saved.ok()) {
        platform::announceToReaders(tr("The table is empty: every place is free"));
        return;
    }
    // Beneath the warning, the rows show the table as the file still holds it.
    showBestTimesWarning(*this, timesNotClearedText(state.IniFile, change->saved));
}

void TopFiveTable::showRows(const rules::Table& rows) {
    for (size_t row = 0; row < rows.size(); ++row) {
        placeNames_[row]->setText(QString::fromStdString(rows[row].name));
        placeTimes_[row]->setText(QString::fromStdString(rows[row].time));
        nameRowForReaders(row, rows[row]);
    }
}

void TopFiveTable::nameRowForReaders(size_t row, const rules::TableRow& place) {
    const std::string line =
        rules::spokenPlace(static_cast<int>(row) + 1, place, platform::gameWording());
    platform::nameForReaders(*placeNames_[row], QString::fromStdString(line));
}

void TopFiveTable::showEvent(QShowEvent* event) {
    platform::Form::showEvent(event);
    okButton_->setFocus();
    if (pendingWarning_.isEmpty()) return;
    // Once the table stands on the screen, so that the warning is seen above it.
    QTimer::singleShot(0, this, [this] {
        if (isVisible()) tellWhatWasNotKept();
    });
}

void TopFiveTable::tellWhatWasNotKept() {
    const QString text = std::exchange(pendingWarning_, QString());
    if (!text.isEmpty()) showBestTimesWarning(*this, text);
}

void showTopFive(DialogHost& host, const SolvedGame& game, const std::string& playerName) {
    TopFiveTable table(host, game, playerName);
    table.showModal();
}

}  // namespace dialogs
