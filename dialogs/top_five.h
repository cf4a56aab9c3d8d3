// The top-five table "Top Five Puzzlemasters": records the new time with the player's name
// in the current face's five best and shows them; Clear Times empties them.
#pragma once

#include <array>

#include "dialogs/best_times.h"
#include "platform/form.h"

class QLabel;
class QPushButton;

namespace board {
class Form1;
}

namespace dialogs {

class Form6 : public platform::Form {
    Q_OBJECT
public:
    explicit Form6(board::Form1& main);

    // Row k stands for place k + 1.
    QLabel& placeName(int row) { return *Pnames[static_cast<size_t>(row)]; }
    QLabel& placeTime(int row) { return *Ptimes[static_cast<size_t>(row)]; }
    QLabel& ordinals() { return *Label5; }
    QLabel& bitmapLabel() { return *Bname; }
    QPushButton& okButton() { return *Ok; }
    QPushButton& clearButton() { return *Clearit; }

protected:
    // Inserts the time on the main window's clock with PlayerName and shows the table.
    void load() override;
    void showEvent(QShowEvent* event) override;

private:
    void createRows();
    void showRows(const Table& rows);

    board::Form1& main_;
    QLabel* Bname = nullptr;
    QLabel* Label5 = nullptr;
    std::array<QLabel*, 5> Pnames{};
    std::array<QLabel*, 5> Ptimes{};
    QPushButton* Ok = nullptr;
    QPushButton* Clearit = nullptr;
};

// Shows the table modally; returns once its Ok has been pressed.
void showTopFive(board::Form1& main);

}  // namespace dialogs
