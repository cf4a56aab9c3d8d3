// The qualification check after a solve: a time shorter than the face's fifth best asks
// the solver's name and records it in the top five.
#pragma once

#include <optional>

#include "dialogs/dialog_host.h"

namespace dialogs {

// The solving time the main window's clock boxes show, in whole seconds; nullopt when a box
// has been edited into something that is no time.
std::optional<int> solvingTimeOnClock(const DialogHost& host);

// Shows the name entry modally when the time on the clock enters the current face's top
// five. A time that is no time, or too long for the table, is never recorded.
void runQualificationCheck(DialogHost& host);

}  // namespace dialogs
