// Access to the pattern tables compiled into the program.
#pragma once

#include <cstddef>
#include <cstdint>

namespace solver::detail {

// The table of entry `index` of pdb::kAllPatterns. Its pages come in on first touch.
const std::uint8_t* patternTable(int index);

}  // namespace solver::detail
