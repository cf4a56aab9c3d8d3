// The qualification check after a solve.
#include "dialogs/qualification.h"

#include "board/main_window.h"

namespace dialogs {

void runQualificationCheck(board::Form1&) {}

}  // namespace dialogs
