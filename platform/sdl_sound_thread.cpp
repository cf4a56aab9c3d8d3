// The sound service's own thread for the calls that may wait on an audio device.
#include "platform/sdl_sound_thread.h"

#include <condition_variable>
#include <deque>
#include <mutex>

namespace platform {

// Shared by the owner and the thread, so that an abandoned thread that wakes up after its
// owner is gone still finds the jobs it waits on.
struct SoundDeviceThread::Jobs {
    std::mutex mutex;
    std::condition_variable posted;
    std::deque<std::function<void()>> waiting;
    bool closing = false;
};

void SoundDeviceThread::serve(const std::shared_ptr<Jobs>& jobs) {
    std::unique_lock lock(jobs->mutex);
    for (;;) {
        jobs->posted.wait(lock, [&] { return jobs->closing || !jobs->waiting.empty(); });
        if (jobs->closing) {
            return;
        }
        std::function<void()> job = std::move(jobs->waiting.front());
        jobs->waiting.pop_front();
        lock.unlock();
        job();
        job = nullptr;
        lock.lock();
    }
}

SoundDeviceThread::SoundDeviceThread()
    : jobs_(std::make_shared<Jobs>()), thread_([jobs = jobs_] { serve(jobs); }) {}

SoundDeviceThread::~SoundDeviceThread() {
    {
        const std::lock_guard lock(jobs_->mutex);
        jobs_->closing = true;
    }
    jobs_->posted.notify_one();
    // Every job but an abandoned one has finished, so the thread is waiting and ends at once.
    if (abandoned_) {
        thread_.detach();
    } else {
        thread_.join();
    }
}

void SoundDeviceThread::post(std::function<void()> job) {
    {
        const std::lock_guard lock(jobs_->mutex);
        jobs_->waiting.push_back(std::move(job));
    }
    jobs_->posted.notify_one();
}

}  // namespace platform
