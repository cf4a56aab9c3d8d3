// The small windows the board opens, each shown modally: the call returns once the window
// (and any window it opened in turn) has been closed. This is the board's one way in.
#pragma once

#include <optional>

#include "dialogs/dialog_host.h"
#include "rules/clock.h"
#include "rules/face.h"

namespace dialogs {

// What the windows after a solve are told of it: the clock as it stood when the board was
// solved, and the face in play, whose table the time may enter.
struct SolvedGame {
    rules::Clock clock;
    rules::Face face;
};

// The solution notice: the solved board stays until the player presses Ok.
void showSolutionNotice(DialogHost& host);
// The congratulations bar; its Ok goes on to the qualification check and the best times.
void showCongratulations(DialogHost& host, const SolvedGame& game);
// The keys window: what each key of the game does (F1).
void showKeys(DialogHost& host);
// The New Bitmap dialog, opened with the face and size in play selected: the face and size
// the player confirmed with Ok, or nothing when the dialog closed another way.
std::optional<rules::BitmapChoice> showNewBitmapDialog(DialogHost& host,
                                                       rules::BitmapChoice inPlay);

}  // namespace dialogs
