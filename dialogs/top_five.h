// The top-five table "Top Five Puzzlemasters": records the new time with the player's name
// in the current face's five best and shows them; Clear Times empties them.
#pragma once

#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "dialogs/best_times_file.h"
#include "dialogs/dialogs.h"
#include "platform/form.h"
#include "rules/best_times.h"

class QLabel;
class QPushButton;

namespace dialogs {

class TopFiveTable : public platform::Form {
    Q_OBJECT
public:
    // The table of the solved game's face, the solving time entered with the player's name.
    TopFiveTable(DialogHost& host, const SolvedGame& game, std::string playerName);

    // Row k stands for place k + 1.
    QLabel& placeName(int row) { return *placeNames_[static_cast<size_t>(row)]; }
    QLabel& placeTime(int row) { return *placeTimes_[static_cast<size_t>(row)]; }
    QLabel& ordinals() { return *ordinals_; }
    QLabel& bitmapLabel() { return *bitmapLabel_; }
    // Shown when another copy of the game recorded five faster times after this one qualified.
    QLabel& beatenLine() { return *beatenLine_; }
    QPushButton& okButton() { return *okButton_; }
    QPushButton& clearButton() { return *clearButton_; }

protected:
    // Inserts the solving time with the player's name and shows the table.
    void load() override;
    void showEvent(QShowEvent* event) override;

private:
    void createRows();
    // Makes the change of the best-times file while the windows go on; nullopt when the game
    // ended first.
    std::optional<TableChange> changeOfTheFile(std::function<TableChange()> change);
    void clearTimes();
    // Shows the warning that the new time did not reach the file, once.
    void tellWhatWasNotKept();
    void showRows(const rules::Table& rows);
    void nameRowForReaders(size_t row, const rules::TableRow& place);

    DialogHost& host_;
    SolvedGame game_;
    std::string playerName_;  // UTF-8
    QLabel* intro_ = nullptr;
    QLabel* bitmapLabel_ = nullptr;
    QLabel* ordinals_ = nullptr;
    QLabel* beatenLine_ = nullptr;
    std::array<QLabel*, 5> placeNames_{};
    std::array<QLabel*, 5> placeTimes_{};
    QPushButton* okButton_ = nullptr;
    QPushButton* clearButton_ = nullptr;
    // Why the new time did not reach the file, told once the table is shown.
    QString pendingWarning_;
    bool changing_ = false;
};

// Shows the table modally; returns once its okButton_ has been pressed.
void showTopFive(DialogHost& host, const SolvedGame& game, const std::string& playerName);

}  // namespace dialogs
