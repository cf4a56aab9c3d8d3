// The New Bitmap command: a new face and board size from the New Bitmap dialog.
#include "board/main_window.h"

namespace board {

void Form1::newBitmap() {}

}  // namespace board
