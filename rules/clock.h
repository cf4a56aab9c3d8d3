// The game's clock: reading a clock box, one tick, the text a box shows, and the clock itself
// as a value, which the two boxes show.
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

// The clock of a game as its two boxes show it: minutes and seconds, counting once a second
// while it runs. The boxes are ordinary text boxes: what the player types into one is read
// into the clock, and a box edited into no number holds nothing, so that the clock stands
// still (and the game has no solving time) until both boxes hold numbers again.
class Clock {
public:
    // A game's start: stopped, both boxes "0".
    Clock() = default;

    bool running() const { return running_; }
    void run() { running_ = true; }
    void stop() { running_ = false; }

    // One second more while the clock runs (see tick()); false when it stays as it is: it is
    // stopped, a box holds no number, or the minutes would leave the 16-bit range.
    bool tick();

    // The player's edit of a box, read into the clock.
    void readMinutes(std::string_view text);
    void readSeconds(std::string_view text);

    // What each box shows: "0" at a game's start, the player's text after an edit, and
    // clockText of the value once the clock has counted.
    const std::string& minutesText() const { return minutes_.text; }
    const std::string& secondsText() const { return seconds_.text; }

    // The minutes and seconds; nothing while either box holds no number.
    std::optional<ClockValue> value() const;

private:
    struct Box {
        std::string text;
        std::optional<int16_t> number;
    };
    static Box boxOf(std::string_view text);

    Box minutes_{"0", 0};
    Box seconds_{"0", 0};
    bool running_ = false;
};

}  // namespace rules
