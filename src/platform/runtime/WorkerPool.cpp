/*
 * Runs submitted jobs on a few worker threads and hands their completions back on the frame thread
 * in the order of submission. A job sits in `_jobs` from `submit` until `deliver` takes it, while
 * `_waiting` holds pointers to those that no worker has begun. The mutex guards `_waiting` and the
 * `ended` flags; `_jobs` itself is changed by the frame thread alone.
 */
#include "platform/runtime/WorkerPool.h"

#include "platform/runtime/Runtime.h"

#include <algorithm>
#include <chrono>

namespace velkaro {

namespace {

constexpr unsigned MAX_THREADS = 4;
/// Handing a decoded picture to the card takes a while, and a screen's pictures end together.
constexpr std::chrono::milliseconds DELIVERY_BUDGET{5};

} // namespace

WorkerPool::WorkerPool(std::function<void()> onJobEnd) : _onJobEnd(std::move(onJobEnd)) {}

WorkerPool::~WorkerPool() {
    cancelAll();
}

void WorkerPool::submit(std::function<void()> work, Callback<> done) {
    Job& job = _jobs.emplace_back(Job{std::move(work), std::move(done)});
    {
        const std::scoped_lock lock(_mutex);
        _waiting.push_back(&job);
    }
    _changed.notify_all();
    // Threads start on demand and stay until `cancelAll`. With 8 cores and 2 jobs held, a second
    // thread may start but no third; an unknown core count, reported as 0, counts as 1.
    if (_threads.size() <
        std::min<std::size_t>(_jobs.size(), std::clamp(std::thread::hardware_concurrency(), 1U, MAX_THREADS)))
        _threads.emplace_back([this](const std::stop_token& stop) { this->work(stop); });
}

void WorkerPool::deliver() {
    const auto deadline = std::chrono::steady_clock::now() + DELIVERY_BUDGET;
    // The count is taken once, so jobs that a completion submits wait for a later round. An
    // unfinished job at the front holds back finished ones behind it.
    for (std::size_t count = _jobs.size(); count > 0 && isNextReady(); --count) {
        // The rest waits for the next round, which must not be slept away.
        if (std::chrono::steady_clock::now() > deadline)
            return _onJobEnd();
        // Taken out of the queue first, as the completion may itself change `_jobs`.
        const Job job = std::move(_jobs.front());
        _jobs.pop_front();
        if (job.failure)
            runtime().runProtected([&] { std::rethrow_exception(job.failure); });
        runtime().runProtected(job.done);
    }
}

void WorkerPool::wait(double milliseconds) {
    std::unique_lock lock(_mutex);
    _changed.wait_for(lock, std::chrono::duration<double, std::milli>(milliseconds),
                      [this] { return !_jobs.empty() && _jobs.front().ended; });
}

void WorkerPool::cancelAll() {
    {
        const std::scoped_lock lock(_mutex);
        // Emptied before the threads are joined, or the workers would go on to run what still
        // waits.
        _waiting.clear();
    }
    // Destroying a `jthread` requests its stop and joins it. Only then may `_jobs` go, since a
    // running worker still writes to its job.
    _threads.clear();
    _jobs.clear();
}

void WorkerPool::work(const std::stop_token& stop) {
    std::unique_lock lock(_mutex);
    while (_changed.wait(lock, stop, [this] { return !_waiting.empty(); })) {
        Job& job = *_waiting.front();
        _waiting.pop_front();
        lock.unlock();
        try {
            job.work();
        } catch (const std::exception&) {
            job.failure = std::current_exception();
        }
        lock.lock();
        // Set under the lock after `failure` is written, so whoever sees `ended` sees the failure
        // too. The worker must not touch the job afterwards.
        job.ended = true;
        _changed.notify_all();
        // The mutex is still held here, so the callback must not call back into the pool.
        _onJobEnd();
    }
}

bool WorkerPool::isNextReady() {
    const std::scoped_lock lock(_mutex);
    return !_jobs.empty() && _jobs.front().ended;
}

} // namespace velkaro
