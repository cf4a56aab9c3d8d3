// The sound service's own thread for the calls that may wait on an audio device.
#pragma once

#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <thread>
#include <type_traits>
#include <utility>

namespace platform {

// A function that tells the time a wait may last until, read again each time it is reached.
template <typename Function>
concept ReadsADeadline = std::is_invocable_r_v<std::chrono::steady_clock::time_point, Function>;

// Runs jobs one at a time on a long-lived thread while the caller waits for each only until a
// deadline. A sound driver can block for good (a dropped headset, a hung sound server), and
// the game must not block with it: a job still running at its deadline is abandoned together
// with the thread, which is then never joined. The thread holds nothing of its owner's, so it
// may outlive the owner, and a thread blocked at program exit does not keep the process alive.
//
// A job may also be left to run once the thread has been idle for a while (closing a device
// that is no longer needed): any other job posted before then puts it off again.
class SoundDeviceThread {
public:
    using Clock = std::chrono::steady_clock;

    SoundDeviceThread();
    // Joins the thread when it is idle; an abandoned thread, or one inside its idle job, is
    // left to itself.
    ~SoundDeviceThread();
    SoundDeviceThread(const SoundDeviceThread&) = delete;
    SoundDeviceThread& operator=(const SoundDeviceThread&) = delete;

    // The job's result, or nothing when the job had not finished by the deadline: from then on
    // the thread counts as abandoned and every later call gives nothing at once. A job takes
    // its data by value, since it may go on after the caller has stopped waiting.
    template <typename Job>
    std::optional<std::invoke_result_t<Job>> run(Job job, Clock::time_point deadline) {
        return run(std::move(job), [deadline] { return deadline; });
    }

    // As above, with a deadline read again each time it is reached: a job that is seen to make
    // progress (a device that keeps taking samples) may move it on while it runs.
    template <typename Job, ReadsADeadline Deadline>
    std::optional<std::invoke_result_t<Job>> run(Job job, Deadline deadline) {
        using Result = std::invoke_result_t<Job>;
        if (abandoned_) {
            return std::nullopt;
        }
        auto task = std::make_shared<std::packaged_task<Result()>>(std::move(job));
        std::future<Result> result = task->get_future();
        post([task] { (*task)(); });
        while (result.wait_until(deadline()) != std::future_status::ready) {
            if (Clock::now() >= deadline() &&
                result.wait_for(Clock::duration::zero()) != std::future_status::ready) {
                abandoned_ = true;
                return std::nullopt;
            }
        }
        return result.get();
    }

    // Runs the job once no other job has run for the delay; while it answers false it runs
    // again after each further delay. It replaces the one set before.
    void whenIdle(Clock::duration delay, std::function<bool()> job);
    void dropIdleJob() { whenIdle({}, nullptr); }

private:
    struct Jobs;

    static void serve(const std::shared_ptr<Jobs>& jobs);
    void post(std::function<void()> job);

    std::shared_ptr<Jobs> jobs_;
    std::thread thread_;
    bool abandoned_ = false;
};

}  // namespace platform
