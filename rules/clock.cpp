// The game's clock: its boxes, its ticks and its value.
#include "rules/clock.h"

#include <limits>

namespace rules {

namespace {

// Reads typed box text as 16-bit numbers and advances a minutes-and-seconds pair by one second. A
// box holds its text beside the number read from it: an edit replaces both through boxOf, a
// counted second replaces both with clockText and the new value. Clock::tick takes the pair from
// value(), hands it to the free tick() and writes the boxes only on success, so a refused tick
// changes neither.
bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::optional<int16_t> fit16(long value) {
    if (value < std::numeric_limits<int16_t>::min() ||
        value > std::numeric_limits<int16_t>::max()) {
        return std::nullopt;
    }
    return static_cast<int16_t>(value);
}

}  // namespace

std::optional<int16_t> parseInt16(std::string_view text) {
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && isBlank(text[begin])) ++begin;
    while (end > begin && isBlank(text[end - 1])) --end;
    bool negative = false;
    if (begin < end && (text[begin] == '+' || text[begin] == '-')) {
        negative = text[begin] == '-';
        ++begin;
    }
    if (begin == end) return std::nullopt;
    long value = 0;
    for (size_t i = begin; i < end; ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        // The bound below is tested after each digit, so value stays near a million at most and
        // cannot overflow however many digits come; 99999 passes it and is left to fit16.
        value = value * 10 + (text[i] - '0');
        if (value > 100000) return std::nullopt;  // far beyond 16 bits already
    }
    // Negated before the range check, since -32768 fits and 32768 does not.
    return fit16(negative ? -value : value);
}

std::string clockText(int value) {
    // Appended, not " " + std::to_string(value): GCC 12 at -O3 warns falsely (-Wrestrict) on
    // a literal prepended to a temporary string.
    std::string text = value >= 0 ? " " : "";
    text += std::to_string(value);
    return text;
}

std::optional<ClockValue> tick(ClockValue now) {
    long seconds = now.seconds + 1L;
    long minutes = now.minutes;
    // A box may hold 60 or more: 5 and 200 become 6 and 141, since only one minute is carried.
    if (seconds >= 60) {
        seconds -= 60;
        minutes += 1;
    }
    auto m = fit16(minutes);
    auto s = fit16(seconds);
    if (!m || !s) return std::nullopt;
    return ClockValue{*m, *s};
}

Clock::Box Clock::boxOf(std::string_view text) { return {std::string(text), parseInt16(text)}; }

bool Clock::tick() {
    const std::optional<ClockValue> now = value();
    if (!running_ || !now) return false;
    const std::optional<ClockValue> next = rules::tick(*now);
    if (!next) return false;
    minutes_ = {clockText(next->minutes), next->minutes};
    seconds_ = {clockText(next->seconds), next->seconds};
    return true;
}

void Clock::readMinutes(std::string_view text) { minutes_ = boxOf(text); }

void Clock::readSeconds(std::string_view text) { seconds_ = boxOf(text); }

std::optional<ClockValue> Clock::value() const {
    if (!minutes_.number || !seconds_.number) return std::nullopt;
    return ClockValue{*minutes_.number, *seconds_.number};
}

}  // namespace rules
