#pragma once

#include "platform/core/Callback.h"

#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace velkaro {

/// The threads behind `Runtime::runInBackground`. Jobs run side by side and complete in the order submitted, so that
/// a seed replays a run whichever thread was faster.
class WorkerPool {
public:
    /// `onJobEnd` runs on the worker's thread.
    explicit WorkerPool(std::function<void()> onJobEnd);
    ~WorkerPool();

    void submit(std::function<void()> work, Callback<> done);
    /// Runs the completions that are ready.
    void deliver();
    bool isBusy() const { return !_jobs.empty(); }
    /// Blocks until the next completion is ready, for at most `milliseconds`.
    void wait(double milliseconds);
    /// Waits for the jobs that are running and drops everything, without completions.
    void cancelAll();

private:
    struct Job {
        std::function<void()> work;
        Callback<> done;
        std::exception_ptr failure;
        bool ended = false;
    };

    void work(const std::stop_token& stop);
    bool isNextReady();

    std::function<void()> _onJobEnd;
    /// The frame thread's own. A deque, since workers point into it.
    std::deque<Job> _jobs;
    std::mutex _mutex;
    std::condition_variable_any _changed;
    std::deque<Job*> _waiting;
    std::vector<std::jthread> _threads;
};

} // namespace velkaro
