// The profile (INI) text format as pure functions over a file's bytes, shared by the file
// calls of profile.h and the parser's fuzz target.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace rules::profile_format {

// One key of a section and the value it is to hold.
struct KeyWrite {
    std::string key;
    std::string value;
};

// Files beyond this size are not read and not rewritten; the same bound keeps a write from
// producing a file that later reads would refuse.
inline constexpr std::size_t kMaxFileBytes = 1024 * 1024;

// Whether the bytes can be read as a profile: within kMaxFileBytes and free of NUL bytes.
bool isReadable(std::string_view content);

// The value of the first matching key in the first matching section (names compared without
// regard to ASCII case, blanks around names and values dropped, one pair of matching quotes
// around the value dropped), or nullopt when the section or the key is missing.
std::optional<std::string> findValue(std::string_view content, std::string_view section,
                                     std::string_view key);

// The content with the key set to the value; every other line stays byte for byte. Line ends
// and NUL in the names and the value become blanks first. An existing key's line becomes
// key=value (the file's spelling of the key and any blanks before it kept); a new key goes
// right after the section's last key line, or its header, so that blank lines and comments
// that lead into the next section stay with it; a new section goes at the end of the file.
// Written lines end in CRLF. nullopt when the content is not readable, the names cannot be
// stored (an empty name, a key holding "=" or starting with ";" or "["), or the result would
// exceed kMaxFileBytes.
std::optional<std::string> withValue(std::string_view content, std::string_view section,
                                     std::string_view key, std::string_view value);

// Whether the section and the key can be stored (see withValue), so that a refused write can
// tell a name that cannot be stored from a file that would grow too large.
bool canStore(std::string_view section, std::string_view key);

// The content with every key of the section set in turn, as withValue would leave it after
// the same writes one at a time. nullopt when the content is not readable, any name cannot
// be stored or the final result would exceed kMaxFileBytes: then none of the keys is set.
std::optional<std::string> withValues(std::string_view content, std::string_view section,
                                      std::span<const KeyWrite> writes);

// The leading decimal number of a value (optional sign, then digits), saturated to 32 bits;
// 0 when the value does not start with one.
int32_t leadingInt(std::string_view value);

// The text cut to at most maxBytes bytes, backing off so that no UTF-8 character is split.
std::string cutUtf8(std::string_view text, std::size_t maxBytes);

// The text cut to at most maxCharacters UTF-8 characters (code points), never inside one.
// A byte that starts no well-formed character counts as a character of its own.
std::string cutCodePoints(std::string_view text, std::size_t maxCharacters);

// The text less its trailing blanks.
std::string_view trimRight(std::string_view text);

}  // namespace rules::profile_format
