// The profile (INI) text format: reading a value from a file's bytes and setting one in them.
#include "rules/profile_format.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace rules::profile_format {

namespace {

// Reads and changes values in the text of an INI file held in memory; a change returns a new
// string and leaves the input alone. splitLines records byte offsets, classify tells what a line
// holds, and findSection gives the range of lines that both findValue and the writing code search.
// withValues applies its writes in turn, each to the result of the one before, and gives nothing
// if one of them fails. Section and key names match without regard to ASCII case.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kLineEnd = "\r\n";

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; }

// Bytes outside A to Z pass unchanged, so an accented UTF-8 letter matches only itself in the same
// case.
char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool sameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return lowerAscii(x) == lowerAscii(y);
           });
}

std::string_view trim(std::string_view text) {
    size_t begin = 0;
    while (begin < text.size() && isBlank(text[begin])) ++begin;
    return trimRight(text.substr(begin));
}

std::string_view withoutQuotes(std::string_view value) {
    // The size test keeps a lone quote as it is, since its front and back are the same character.
    // One pair is taken off at most.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

// A line's bytes: [begin, textEnd) is its text, [textEnd, end) its line end (CRLF, LF, CR or
// nothing on a last line).
struct Line {
    size_t begin;
    size_t textEnd;
    size_t end;
    bool hasLineEnd() const { return textEnd != end; }
};

// The lines cover the content without gaps, each beginning where the last one ended. Empty content
// gives no lines, and a line end at the very end adds no empty line after it.
std::vector<Line> splitLines(std::string_view content) {
    std::vector<Line> lines;
    size_t pos = 0;
    while (pos < content.size()) {
        const size_t textEnd = std::min(content.find_first_of("\r\n", pos), content.size());
        size_t end = textEnd;
        if (end < content.size()) {
            // compare stops at the end of the content, so a CR as the last byte counts as a line
            // end of one byte.
            end += content.compare(end, 2, kLineEnd) == 0 ? 2 : 1;
        }
        lines.push_back({pos, textEnd, end});
        pos = end;
    }
    return lines;
}

enum class Kind { Other, Section, Key };

// The name and value are views into the content, so they hold only as long as it does.
// withValueUnbounded relies on this to find where a name begins.
struct Entry {
    Kind kind = Kind::Other;
    std::string_view name;
    std::string_view value;
};

// What one line holds. Comment lines (";") and lines with neither brackets nor "=" are Other.
Entry classify(std::string_view content, const Line& line) {
    std::string_view text = content.substr(line.begin, line.textEnd - line.begin);
    // Left in place, the mark would hide a "[" or ";" that opens the first line.
    if (line.begin == 0 && text.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
        text.remove_prefix(kByteOrderMark.size());
    }
    text = trim(text);
    if (text.empty() || text.front() == ';') return {};
    if (text.front() == '[') {
        // The last bracket closes the name, so "[a]b]" is the section "a]b"; text after that
        // bracket is ignored.
        const size_t close = text.rfind(']');
        if (close == std::string_view::npos) return {};
        return {Kind::Section, trim(text.substr(1, close - 1)), {}};
    }
    // The first "=" divides the line: "a=b=c" is the key "a" with the value "b=c".
    const size_t equals = text.find('=');
    if (equals == std::string_view::npos) return {};
    return {Kind::Key, trim(text.substr(0, equals)), trim(text.substr(equals + 1))};
}

// The lines of the first section with the given name: [header, next header or the end).
struct SectionSpan {
    size_t header;
    size_t end;
};

std::optional<SectionSpan> findSection(std::string_view content, const std::vector<Line>& lines,
                                       std::string_view section) {
    for (size_t i = 0; i < lines.size(); ++i) {
        const Entry entry = classify(content, lines[i]);
        if (entry.kind != Kind::Section || !sameName(entry.name, section)) continue;
        size_t end = i + 1;
        while (end < lines.size() && classify(content, lines[end]).kind != Kind::Section) ++end;
        return SectionSpan{i, end};
    }
    return std::nullopt;
}

// A line break inside a value would start a new line in the file, and a zero byte would make
// isReadable refuse the content from then on.
std::string blanksForLineBreaks(std::string_view text) {
    std::string result(text);
    std::replace_if(
        result.begin(), result.end(), [](char c) { return c == '\r' || c == '\n' || c == '\0'; },
        ' ');
    return result;
}

bool canStoreSection(std::string_view section) { return !section.empty(); }

// Refuses names that classify would read back differently: as a comment, as a section, or cut
// short at an "=".
bool canStoreKey(std::string_view key) {
    return !key.empty() && key.front() != ';' && key.front() != '[' &&
           key.find('=') == std::string_view::npos;
}

// The content with `insertion` put right after the line `before`, which first gets a line end
// when it has none.
std::string inserted(std::string_view content, const Line& before, const std::string& insertion) {
    std::string result(content.substr(0, before.end));
    if (!before.hasLineEnd()) result += kLineEnd;
    result += insertion;
    result += content.substr(before.end);
    return result;
}

std::string appendedSection(std::string_view content, const std::vector<Line>& lines,
                            const std::string& section, const std::string& keyLine) {
    std::string result(content);
    if (!lines.empty() && !lines.back().hasLineEnd()) result += kLineEnd;
    result += "[" + section + "]";
    result += kLineEnd;
    result += keyLine;
    return result;
}

// withValue without the size bound, so that a run of writes is judged by its final result.
std::optional<std::string> withValueUnbounded(std::string_view content, std::string_view section,
                                              std::string_view key, std::string_view value) {
    // Line breaks become blanks before the trim, so a name made only of line breaks ends up empty
    // and is refused.
    const std::string sectionName(trim(blanksForLineBreaks(section)));
    const std::string keyName(trim(blanksForLineBreaks(key)));
    if (!canStoreSection(sectionName) || !canStoreKey(keyName)) return std::nullopt;
    const std::string newValue = blanksForLineBreaks(value);

    const std::vector<Line> lines = splitLines(content);
    const auto span = findSection(content, lines, sectionName);
    if (!span)
        return appendedSection(content, lines, sectionName, keyName + "=" + newValue + "\r\n");
    // A new key goes after the section's last key, ahead of comments or empty lines that close the
    // section. In a section without keys it goes right under the header.
    size_t lastKey = span->header;
    std::optional<size_t> match;
    for (size_t i = span->header + 1; i < span->end && !match; ++i) {
        const Entry entry = classify(content, lines[i]);
        if (entry.kind != Kind::Key) continue;
        lastKey = i;
        if (sameName(entry.name, keyName)) match = i;
    }
    if (!match) return inserted(content, lines[lastKey], keyName + "=" + newValue + "\r\n");
    // The key keeps the spelling the file gives it, and any blanks in front of it.
    const Line& line = lines[*match];
    const Entry entry = classify(content, line);
    // The distance between the two pointers is the name's offset in the content. For "  Best = 5"
    // at offset 10 it is 12: the two blanks in front are copied, while those around "=" are not,
    // giving "  Best=7" for a new value of 7.
    const size_t nameStart = static_cast<size_t>(entry.name.data() - content.data());
    return std::string(content.substr(0, nameStart)) + std::string(entry.name) + "=" + newValue +
           "\r\n" + std::string(content.substr(line.end));
}

}  // namespace

bool isReadable(std::string_view content) {
    return content.size() <= kMaxFileBytes && content.find('\0') == std::string_view::npos;
}

std::optional<std::string> findValue(std::string_view content, std::string_view section,
                                     std::string_view key) {
    if (!isReadable(content)) return std::nullopt;
    const std::vector<Line> lines = splitLines(content);
    const auto span = findSection(content, lines, trim(section));
    if (!span) return std::nullopt;
    for (size_t i = span->header + 1; i < span->end; ++i) {
        const Entry entry = classify(content, lines[i]);
        if (entry.kind == Kind::Key && sameName(entry.name, trim(key))) {
            // classify has trimmed the value already, so blanks inside the quotes survive.
            return std::string(withoutQuotes(entry.value));
        }
    }
    return std::nullopt;
}

bool canStore(std::string_view section, std::string_view key) {
    // These are the same tests as in withValueUnbounded and must stay in step with them. trim
    // returns a view into a temporary string, which lives only to the end of this statement;
    // keeping the view in a variable would leave it dangling.
    return canStoreSection(trim(blanksForLineBreaks(section))) &&
           canStoreKey(trim(blanksForLineBreaks(key)));
}

std::optional<std::string> withValue(std::string_view content, std::string_view section,
                                     std::string_view key, std::string_view value) {
    const KeyWrite write{std::string(key), std::string(value)};
    return withValues(content, section, std::span<const KeyWrite>(&write, 1));
}

std::optional<std::string> withValues(std::string_view content, std::string_view section,
                                      std::span<const KeyWrite> writes) {
    if (!isReadable(content)) return std::nullopt;
    std::string result(content);
    for (const KeyWrite& write : writes) {
        // Each write sees the earlier ones: a section added by the first is found by the second,
        // and a repeated key takes its last value.
        auto next = withValueUnbounded(result, section, write.key, write.value);
        if (!next) return std::nullopt;
        result = std::move(*next);
    }
    if (result.size() > kMaxFileBytes) return std::nullopt;
    return result;
}

int32_t leadingInt(std::string_view value) {
    size_t i = 0;
    while (i < value.size() && isBlank(value[i])) ++i;
    bool negative = false;
    if (i < value.size() && (value[i] == '+' || value[i] == '-')) {
        negative = value[i] == '-';
        ++i;
    }
    // The negative limit is one larger, 2147483648, and needs 64 bits until the sign is put back.
    const int64_t limit = negative ? -int64_t{std::numeric_limits<int32_t>::min()}
                                   : std::numeric_limits<int32_t>::max();
    int64_t magnitude = 0;
    for (; i < value.size() && value[i] >= '0' && value[i] <= '9'; ++i) {
        // Clamping at every digit keeps the product far inside 64 bits however many digits follow;
        // "99999999999" gives 2147483647. Without digits the result is 0.
        magnitude = std::min(limit, magnitude * 10 + (value[i] - '0'));
    }
    return static_cast<int32_t>(negative ? -magnitude : magnitude);
}

std::string cutUtf8(std::string_view text, std::size_t maxBytes) {
    if (text.size() <= maxBytes) return std::string(text);
    auto isContinuation = [&](size_t at) {
        return (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80;
    };
    // Back to the first byte of the character that the cut would split. Bytes that are not
    // UTF-8 (stray continuation bytes) are cut plainly.
    size_t start = maxBytes;
    while (start > 0 && maxBytes - start < 3 && isContinuation(start)) --start;
    // The early return leaves maxBytes below the text's size, so this index is valid.
    const auto lead = static_cast<unsigned char>(text[start]);
    const size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    // Cutting "aé", three bytes, to two steps back to byte 1, whose character would end at 3; the
    // cut moves there and leaves "a". When start has not moved, the cut already falls between
    // characters.
    const bool splitsCharacter = start < maxBytes && start + length > maxBytes;
    const size_t cut = splitsCharacter ? start : maxBytes;
    return std::string(text.substr(0, cut));
}

std::string cutCodePoints(std::string_view text, std::size_t maxCharacters) {
    auto isContinuation = [&](size_t at) {
        return at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80;
    };
    size_t end = 0;
    for (size_t characters = 0; characters < maxCharacters && end < text.size(); ++characters) {
        const auto lead = static_cast<unsigned char>(text[end]);
        const size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        // Only continuation bytes that are really there are taken, so a broken sequence counts as
        // one character and does not swallow the letter after it.
        size_t next = end + 1;
        while (next < end + length && isContinuation(next)) ++next;
        end = next;
    }
    return std::string(text.substr(0, end));
}

// Blanks at the front stay. The result is a view into the caller's bytes, empty when the text is
// all blanks.
std::string_view trimRight(std::string_view text) {
    size_t end = text.size();
    while (end > 0 && isBlank(text[end - 1])) --end;
    return text.substr(0, end);
}

}  // namespace rules::profile_format
