/*
 * A watcher thread sleeps until the destructor disarms it or the allowance runs out, and then ends
 * the process.
 */
#include "platform/exit_deadline.h"

#include <cstdio>

#include "platform/sdl_sound.h"

namespace platform {

void ExitDeadline::arm(int status, std::chrono::milliseconds allowance) {
    if (watch_.joinable()) return;
    watch_ = std::thread([this, status, allowance] {
        std::unique_lock lock(mutex_);
        // True if disarmed, even before this wait began; a spurious wake-up just resumes waiting.
        if (done_.wait_for(lock, allowance, [this] { return disarmed_; })) return;
        std::fprintf(stderr,
                     "tilewarp: the program's teardown did not end within %lld ms; "
                     "ending it\n",
                     static_cast<long long>(allowance.count()));
        exitWithoutFlushingOtherStreams(status);
    });
}

ExitDeadline::~ExitDeadline() {
    if (!watch_.joinable()) return;
    {
        std::lock_guard lock(mutex_);
        // Set under the lock, or the notification could slip between the watcher's check and its
        // sleep.
        disarmed_ = true;
    }
    done_.notify_one();
    // The watcher uses the members, so it must finish before they are destroyed.
    watch_.join();
}

}  // namespace platform
