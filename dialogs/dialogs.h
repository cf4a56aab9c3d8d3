// The small windows the board opens, each shown modally: the call returns once the window
// (and any window it opened in turn) has been closed. This is the board's one way in.
#pragma once

#include <optional>

#include "dialogs/dialog_host.h"
#include "rules/face.h"

namespace dialogs {

// The solution notice: the solved board stays until the player presses Ok.
void showSolutionNotice(DialogHost& host);
// The congratulations bar; its Ok goes on to the qualification check and the best times.
void showCongratulations(DialogHost& host);
// The keys window: what each key of the game does (F1).
void showKeys(DialogHost& host);
// The New Bitmap dialog, opened with the face and size in play selected: the face and size
// the player confirmed with Ok, or nothing when the dialog closed another way.
std::optional<rules::BitmapChoice> showNewBitmapDialog(DialogHost& host,
                                                       rules::BitmapChoice inPlay);

}  // namespace dialogs
