// The game's two sounds as samples in [-1, 1] at kSampleRate.
#pragma once

#include <vector>

namespace soundgen {

// A wooden tile rubbing briefly over the board and knocking into its cell: 0.175 seconds.
std::vector<double> makeSlide();

// A brass fanfare: three quick rising notes into a held C major chord, 1.35 seconds.
std::vector<double> makeTada();

}  // namespace soundgen
