// The New Bitmap command: a new face and board size from the New Bitmap dialog.
#include <QLineEdit>
#include <optional>

#include "board/main_window.h"
#include "dialogs/dialogs.h"

namespace board {

void MainWindow::newBitmap() {
    assistant_.stop();
    const std::optional<rules::BitmapChoice> choice =
        dialogs::showNewBitmapDialog(*this, bitmapInPlay());
    if (!choice) return;
    board_ = rules::Board(choice->size);
    loadTilesInUse();
    drawFaces(choice->face, TextOrigin::AcrossFromWidth);
    clock_ = rules::Clock();
    showClock();
    showModeless();
    startNewGame();
}

}  // namespace board
