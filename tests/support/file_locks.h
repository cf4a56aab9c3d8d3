// Locks on files as the system lists them (/proc/locks), for tests that must know a writer is
// waiting for a lock before they let go of it.
#pragma once

#include <string>

namespace testing_support {

// Whether some process or thread waits to lock the file now at `path`.
bool someoneWaitsToLock(const std::string& path);

// Waits until someone waits to lock the file at `path`; false when nobody comes within a
// bound that only a hung test reaches.
bool waitUntilSomeoneWaitsToLock(const std::string& path);

}  // namespace testing_support
