// A bound on the program's own teardown, once the game has ended.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace platform {

// Once armed, ends the process with the given status (unflushed streams aside, as
// exitWithoutFlushingOtherStreams does) unless it is destroyed within the allowance. The
// game's data is on disk by the time it is armed; what follows is the libraries' teardown,
// and Qt 6.4's Wayland plugin can deadlock there for good: its display waits for its event
// thread while that thread waits, in libwayland, for a read the main thread will never do.
// Declared before the QApplication, it is destroyed after it, and disarmed there.
class ExitDeadline {
public:
    ExitDeadline() = default;
    ~ExitDeadline();
    ExitDeadline(const ExitDeadline&) = delete;
    ExitDeadline& operator=(const ExitDeadline&) = delete;

    // Starts the count; a second call does nothing.
    void arm(int status, std::chrono::milliseconds allowance);

private:
    std::mutex mutex_;
    std::condition_variable done_;
    bool disarmed_ = false;
    std::thread watch_;
};

// How long the teardown after Exit may take: far more than a loaded machine needs (a
// fraction of a second, and up to a second more for a sound device given up on).
inline constexpr std::chrono::milliseconds kTeardownAllowance{5000};

}  // namespace platform
