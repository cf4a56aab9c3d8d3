// Fuzzes the profile parser: any bytes as a file, any names and value. Reads must not crash,
// and a write must read back as written while leaving every other key as it was.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/profile_format.h"

namespace format = rules::profile_format;

namespace {

// Aborts rather than asserts, so that the check stays in builds with NDEBUG and the fuzzer sees a
// failure as a crash.
void require(bool condition) {
    if (!condition) std::abort();
}

// The input is section, key, value and a second key, each ended by a NUL, then the file.
std::vector<std::string_view> fields(std::string_view input) {
    std::vector<std::string_view> parts;
    // With fewer than four NULs the missing fields stay empty and the remainder is the file: a,
    // NUL, b, NUL, rest gives a, b, two empty fields and rest.
    while (parts.size() < 4) {
        const size_t nul = input.find('\0');
        if (nul == std::string_view::npos) break;
        parts.push_back(input.substr(0, nul));
        input.remove_prefix(nul + 1);
    }
    parts.resize(4);
    parts.push_back(input);
    return parts;
}

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; }

std::string trimmed(std::string_view text) {
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    return std::string(text);
}

// Models the write: a line end or NUL within a name or value becomes a blank, so the text stays on
// one line.
std::string asStored(std::string_view text) {
    std::string stored(text);
    for (char& c : stored) {
        if (c == '\r' || c == '\n' || c == '\0') c = ' ';
    }
    return stored;
}

// What a value reads back as: without blanks around it and without one pair of quotes.
std::string asRead(std::string_view stored) {
    // Trimming comes before the quotes, so blanks inside them survive; a lone quote is kept.
    std::string value = trimmed(stored);
    if (value.size() >= 2 && (value[0] == '"' || value[0] == '\'') && value.back() == value[0]) {
        value = value.substr(1, value.size() - 2);
    }
    return value;
}

// Names match without the blanks around them and without ASCII case; other bytes must be equal.
bool sameName(std::string_view a, std::string_view b) {
    const std::string x = trimmed(a);
    const std::string y = trimmed(b);
    if (x.size() != y.size()) return false;
    for (size_t i = 0; i < x.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
        if (lower(x[i]) != lower(y[i])) return false;
    }
    return true;
}

void checkCuts(const std::string& value) {
    // Goes one past the length, up to 64, so that short values are also tried with room to spare.
    const size_t longest = std::min<size_t>(value.size() + 1, 64);
    for (size_t max = 0; max <= longest; ++max) {
        const std::string cut = format::cutUtf8(value, max);
        require(cut.size() <= max && value.compare(0, cut.size(), cut) == 0);
        // A UTF-8 character has at most four bytes, so backing off from a split one loses at most
        // three: a limit of 10 in a longer value gives 7 to 10 bytes. Adding 3 on the left avoids
        // an unsigned wrap at small limits.
        require(cut.size() + 3 >= std::min(max, value.size()));
    }
}

void checkWrite(std::string_view content, std::string_view section, std::string_view key,
                std::string_view value, std::string_view otherKey) {
    const auto updated = format::withValue(content, section, key, value);
    // A refused write leaves nothing to compare.
    if (!updated) return;
    require(format::isReadable(*updated));
    const std::string storedSection = asStored(section);
    const auto readBack = format::findValue(*updated, storedSection, asStored(key));
    require(readBack && *readBack == asRead(asStored(value)));
    // Skipped when both keys name the same entry, which the write may change. Comparing the
    // optionals also catches a key that appears or vanishes.
    if (!sameName(asStored(otherKey), asStored(key))) {
        require(format::findValue(content, storedSection, otherKey) ==
                format::findValue(*updated, storedSection, otherKey));
    }
    require(format::findValue(content, "other", key) == format::findValue(*updated, "other", key) ||
            sameName(storedSection, "other"));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const auto parts = fields(input);
    const std::string_view section = parts[0], key = parts[1], value = parts[2],
                           otherKey = parts[3], content = parts[4];

    if (const auto found = format::findValue(content, section, key)) {
        // The number goes unused: leadingInt only has to survive any text.
        format::leadingInt(*found);
        checkCuts(*found);
    }
    format::leadingInt(value);
    checkCuts(std::string(value));
    checkWrite(content, section, key, value, otherKey);
    return 0;
}
