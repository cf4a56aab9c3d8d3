// The clock's rules: reading a clock box, one tick, and the text a box shows.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace rules {

// A clock box's text as a 16-bit signed number: blanks around it are allowed, then an
// optional sign and decimal digits. Anything else, nothing, or a value outside the 16-bit
// range gives nullopt.
std::optional<int16_t> parseInt16(std::string_view text);

// The text a clock box shows for a value: one blank before values of 0 and above, a minus
// sign before negative ones.
std::string clockText(int value);

struct ClockValue {
    int16_t minutes;
    int16_t seconds;
};

// One second more, with at most one carry into the minutes. nullopt when the result
// leaves the 16-bit range; the clock then stays as it is.
std::optional<ClockValue> tick(ClockValue now);

}  // namespace rules
