// The small windows the board opens, each shown modally: the call returns once the window
// (and any window it opened in turn) has been closed. This is the board's one way in.
#pragma once

#include "dialogs/dialog_host.h"

namespace dialogs {

// The solution notice: the solved board stays until the player presses Ok.
void showSolutionNotice(DialogHost& host);
// The congratulations bar; its Ok goes on to the qualification check and the best times.
void showCongratulations(DialogHost& host);
// The New Bitmap dialog; it reports back through the game state (NewBitmapOk, BitmapKind,
// TileWidth, TileHeight).
void showNewBitmapDialog(DialogHost& host);

}  // namespace dialogs
