// The best-times store: the three profile (INI) calls, reading and writing files in the
// Windows profile format. Each call opens, reads or rewrites, and closes the file.
#pragma once

#include <cstdint>
#include <string>

namespace platform {

// The leading decimal number of the key's value ("12abc" gives 12, blank or "abc" 0),
// or defaultValue when the file, the section or the key is missing.
int32_t getPrivateProfileInt(const std::string& section, const std::string& key,
                             int32_t defaultValue, const std::string& file);

// The key's value, or defaultValue (less its trailing blanks) when the key is missing,
// cut to at most size - 1 bytes, never inside a UTF-8 character.
std::string getPrivateProfileString(const std::string& section, const std::string& key,
                                    const std::string& defaultValue, int size,
                                    const std::string& file);

// Sets the key to the value, creating the file, the section and the key where missing.
// Line ends and NUL in the names and the value are stored as blanks, so a value cannot add
// lines. The file is replaced whole, so it holds either the old or the new content. Returns
// false when the file could not be written (a read-only file, a missing folder, a file that
// is not text or is over 1 MiB); the old file then stays as it was.
bool writePrivateProfileString(const std::string& section, const std::string& key,
                               const std::string& value, const std::string& file);

}  // namespace platform
