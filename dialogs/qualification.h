// The qualification check after a solve: a time shorter than the face's fifth best asks
// the solver's name and records it in the top five.
#pragma once

#include "dialogs/dialogs.h"

namespace dialogs {

// Shows the name entry modally when the solving time enters the face's top five. A time that
// is no time, or too long for the table, is never recorded.
void runQualificationCheck(DialogHost& host, const SolvedGame& game);

}  // namespace dialogs
