// The qualification check after a solve.
#include "dialogs/qualification.h"

#include "dialogs/best_times_file.h"
#include "dialogs/best_times_warning.h"
#include "dialogs/name_entry.h"
#include "rules/best_times.h"

namespace dialogs {

void runQualificationCheck(DialogHost& host, const SolvedGame& game) {
    const std::optional<int> newTime = rules::solvingSeconds(game.clock.value());
    if (!newTime) return;
    rules::GameState& state = host.state();
    if (state.IniFile.empty()) {
        // No folder to keep best times in: nothing is asked or written, and the player is
        // told so at the first solve that would have been recorded.
        if (!state.NoBestTimesFileTold) {
            state.NoBestTimesFileTold = true;
            showBestTimesWarning(host.hostWindow(), noBestTimesFileText());
        }
        return;
    }
    if (!qualifies(*newTime, rules::faceName(game.face), state.IniFile)) return;
    showNameEntry(host, game);
}

}  // namespace dialogs
