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
    std::function<bool()> idleJob;
    Clock::duration idleDelay{};
    Clock::time_point idleAt;
    // A job is running: the owner must not wait for the thread to end.
    bool busy = false;
    bool closing = false;
};

void SoundDeviceThread::serve(const std::shared_ptr<Jobs>& jobs) {
    std::unique_lock lock(jobs->mutex);
    for (;;) {
        const auto ready = [&] { return jobs->closing || !jobs->waiting.empty(); };
        if (jobs->idleJob) {
            jobs->posted.wait_until(lock, jobs->idleAt, ready);
        } else {
            // An idle job set meanwhile ends the wait too, or it would wait for the next job.
            jobs->posted.wait(lock, [&] { return ready() || static_cast<bool>(jobs->idleJob); });
        }
        if (jobs->closing) {
            return;
        }
        std::function<bool()> idleJob;
        std::function<void()> job;
        if (!jobs->waiting.empty()) {
            job = std::move(jobs->waiting.front());
            jobs->waiting.pop_front();
        } else if (jobs->idleJob && Clock::now() >= jobs->idleAt) {
            idleJob = std::move(jobs->idleJob);
            jobs->idleJob = nullptr;
        } else {
            continue;
        }
        jobs->busy = true;
        lock.unlock();
        bool idleJobDone = true;
        if (job) {
            job();
            job = nullptr;
        } else {
            idleJobDone = idleJob();
        }
        lock.lock();
        jobs->busy = false;
        if (!idleJobDone && !jobs->idleJob) {
            jobs->idleJob = std::move(idleJob);
        }
        idleJob = nullptr;
        // Every job puts the idle job off by a whole delay.
        jobs->idleAt = Clock::now() + jobs->idleDelay;
    }
}

SoundDeviceThread::SoundDeviceThread()
    : jobs_(std::make_shared<Jobs>()), thread_([jobs = jobs_] { serve(jobs); }) {}

SoundDeviceThread::~SoundDeviceThread() {
    bool busy = false;
    {
        const std::lock_guard lock(jobs_->mutex);
        jobs_->closing = true;
        busy = jobs_->busy;
    }
    jobs_->posted.notify_one();
    // Every job but an abandoned one (or an idle job caught in a device) has finished, so the
    // thread is waiting and ends at once.
    if (abandoned_ || busy) {
        thread_.detach();
    } else {
        thread_.join();
    }
}

void SoundDeviceThread::whenIdle(Clock::duration delay, std::function<bool()> job) {
    {
        const std::lock_guard lock(jobs_->mutex);
        jobs_->idleJob = std::move(job);
        jobs_->idleDelay = delay;
        jobs_->idleAt = Clock::now() + delay;
    }
    jobs_->posted.notify_one();
}

void SoundDeviceThread::post(std::function<void()> job) {
    {
        const std::lock_guard lock(jobs_->mutex);
        jobs_->waiting.push_back(std::move(job));
    }
    jobs_->posted.notify_one();
}

}  // namespace platform
