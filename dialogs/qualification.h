// The qualification check after a solve: a time shorter than the face's fifth best asks
// the solver's name and records it in the top five.
#pragma once

namespace board {
class Form1;
}

namespace dialogs {

void runQualificationCheck(board::Form1& main);

}  // namespace dialogs
