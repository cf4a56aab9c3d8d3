// A sound's file read whole, when it is a plain file of a sound's size.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// A sound file larger than this is not read.
inline constexpr off_t kLargestSoundFileBytes = 64 * 1024 * 1024;

// The bytes of the file when it is a regular file of kLargestSoundFileBytes at most; nothing
// for anything else. Opened without blocking, so that a FIFO or a device in its place is
// passed over at once.
std::optional<std::vector<std::uint8_t>> soundFileBytes(const std::string& path);

}  // namespace platform
