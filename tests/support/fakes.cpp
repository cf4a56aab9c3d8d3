// Fakes of the services the game is handed.
#include "support/fakes.h"

namespace testing_support {

float drawForStartIndex(int start, bool fourByFour) {
    // The middle of the draws whose integer part of N x r + 1 is the wanted d.
    const int n = fourByFour ? 15 : 24;
    const int d = fourByFour ? (start == 0 ? 15 : start) : start;
    return (static_cast<float>(d) - 0.5f) / static_cast<float>(n);
}

}  // namespace testing_support
