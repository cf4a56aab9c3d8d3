// The game's words in English, and the placeholders filled in.
#include "rules/wording.h"

#include <vector>

namespace rules {

namespace {

// Supplies the English wording and fills numbered placeholders, in two separate steps. translate()
// returns its source text, with "%n" and "(s)" settled when a count is given; filledIn() then
// replaces "%1" to "%9" in the result. One shared, stateless English object serves as the wording.
class English final : public Wording {
public:
    std::string translate(const char*, const char* source, const char*, int count) const override {
        const std::string text = source;
        if (count < 0) return text;
        // Built by appending: GCC 12 warns falsely of overlaps in a replace() here.
        std::string english;
        for (size_t i = 0; i < text.size(); ++i) {
            // With 1, "%n move(s)" becomes "1 move"; with 0 or 2 it takes the "s". The extra steps
            // of i skip the rest of the marker.
            if (text.compare(i, 3, "(s)") == 0) {
                if (count != 1) english += 's';
                i += 2;
            } else if (text.compare(i, 2, "%n") == 0) {
                english += std::to_string(count);
                ++i;
            } else {
                english += text[i];
            }
        }
        return english;
    }
};

}  // namespace

const Wording& englishWording() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const English english;
    return english;
}

std::string filledIn(const std::string& text, std::initializer_list<std::string> arguments) {
    const std::vector<std::string> given(arguments);
    std::string filled;
    for (size_t i = 0; i < text.size(); ++i) {
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        const size_t index = size_t(next - '1');
        // A placeholder without an argument stays as written. Inserted text is not scanned again,
        // so a player's name holding "%2" comes through unchanged.
        if (text[i] == '%' && next >= '1' && next <= '9' && index < given.size()) {
            filled += given[index];
            ++i;
        } else {
            filled += text[i];
        }
    }
    return filled;
}

}  // namespace rules
