// The qualification check after a solve.
#include "dialogs/qualification.h"

#include <QLineEdit>

#include "board/main_window.h"
#include "dialogs/best_times.h"
#include "dialogs/name_entry.h"

namespace dialogs {

std::optional<int> solvingTimeOnClock(board::Form1& main) {
    return solvingSeconds(main.minutesBox().text().toStdString(),
                          main.secondsBox().text().toStdString());
}

void runQualificationCheck(board::Form1& main) {
    const std::optional<int> newTime = solvingTimeOnClock(main);
    if (!newTime) return;
    const board::GameState& state = main.state();
    if (!qualifies(*newTime, state.BitmapName, state.IniFile)) return;
    showNameEntry(main);
}

}  // namespace dialogs
