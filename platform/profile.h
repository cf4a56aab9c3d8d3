// The best-times store: the profile (INI) calls, reading and writing files in the Windows
// profile format. Each call opens, reads or rewrites, and closes the file.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "rules/profile_format.h"

namespace platform {

// The leading decimal number of the key's value ("12abc" gives 12, blank or "abc" 0),
// or defaultValue when the file, the section or the key is missing.
int32_t readProfileInt(const std::string& section, const std::string& key, int32_t defaultValue,
                       const std::string& file);

// The key's value, or defaultValue (less its trailing blanks) when the key is missing,
// cut to at most size - 1 bytes, never inside a UTF-8 character.
std::string readProfileString(const std::string& section, const std::string& key,
                              const std::string& defaultValue, int size, const std::string& file);

// Why a write left the file as it was.
enum class WriteError {
    None,
    NoFile,            // no file was named
    PermissionDenied,  // the system refused to write the file or its folder
    ReadOnly,          // the file is marked read-only
    MissingFolder,     // the folder the file belongs in does not exist
    NotAFile,          // a folder, a pipe or a device stands in the file's place
    NotText,           // the file holds bytes that are no text
    TooLarge,          // the file is, or would grow, over rules::profile_format::kMaxFileBytes
    InvalidName,       // a section or key name that the format cannot store
    System,            // another failure of the system, told by systemError
};

struct WriteResult {
    WriteError error = WriteError::None;
    int systemError = 0;  // the errno of a System error

    bool ok() const { return error == WriteError::None; }
    bool refused() const { return !ok(); }
    // The reason in a few plain words ("permission denied", "not a text file"); empty when ok.
    std::string reason() const;
};

using KeyWrite = rules::profile_format::KeyWrite;

// Sets the keys of the section in order, creating the file, the section and the keys where
// missing, as one change of the file: it holds either all of the new values or none of them,
// whatever fails or whenever the program is killed. The bytes are those that the same writes
// made one at a time with writeProfileString would leave. Line ends and NUL in the
// names and the values are stored as blanks, so a value cannot add lines. A symbolic link in
// the file's place is followed and kept. The new content is written to "<file>.new" beside
// the file (the file a link ends at) and renamed over it; that name is locked while it is
// written, so two copies of the game write one after the other and a killed write leaves at
// most that one file, reused by the next write. A write waits for another copy's lock for as
// long as that copy holds it (a copy that dies lets go of it), so the interface calls it from
// a thread of its own (platform::Form::waitForWork).
WriteResult writeProfileKeys(const std::string& section, std::span<const KeyWrite> writes,
                             const std::string& file);

// The value of a key of the section as the file holds it, nullopt when it is missing.
using CurrentValue = std::function<std::optional<std::string>(const std::string& key)>;
// The keys to set, in order, decided from the section as it stands; none leaves the file alone.
using KeysFromCurrent = std::function<std::vector<KeyWrite>(const CurrentValue& current)>;

// As writeProfileKeys, with the keys decided from the file as it is once the lock is held, so
// that a change made meanwhile by another copy of the game is built upon, not lost. `decide`
// is called once the file has been read under the lock (an unreadable file reads as empty),
// and not at all when the lock or the folder is refused first.
WriteResult changeProfileKeys(const std::string& section, const KeysFromCurrent& decide,
                              const std::string& file);

// Sets one key; see writeProfileKeys.
WriteResult writeProfileString(const std::string& section, const std::string& key,
                               const std::string& value, const std::string& file);

}  // namespace platform
