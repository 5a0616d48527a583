#pragma once

#include <condition_variable>
#include <exception>
#include <mutex>
#include <optional>
#include <semaphore>
#include <thread>
#include <type_traits>
#include <vector>

namespace velkaro::backend {

/// Hands the turns of calls on, one at a time and in the order in which they were asked for. A caller who finds the
/// turn free takes it on its own thread. One who finds it taken leaves its work in the line and waits on a signal of
/// its own; a caller who ends its turn with others in the line hands it to the thread of turns, which runs the work of
/// one after another until the line is empty and wakes each caller alone once its own is done. So the end of a turn
/// wakes nobody but the one whose work it was, a caller alone goes on without waiting for another thread, and while
/// calls crowd in, each turn begins without waiting for a thread to wake. Safe on any thread.
class Turns {
public:
    Turns();
    /// Ends once the work that is in the line has been done.
    ~Turns();

    Turns(const Turns&) = delete;
    Turns& operator=(const Turns&) = delete;

    /// Runs `work` in its turn, and gives what it gives or throws what it throws. Work that is given while the
    /// turns end throws `std::runtime_error`.
    template <class Work> std::invoke_result_t<Work&> take(Work&& work) {
        using Result = std::invoke_result_t<Work&>;
        if constexpr (std::is_void_v<Result>) {
            wait([&] { work(); });
        } else {
            std::optional<Result> result;
            wait([&] { result.emplace(work()); });
            return std::move(*result);
        }
    }

private:
    /// One caller in the line. It lives on the caller's stack until it is woken.
    struct Waiter {
        void (*run)(void* work);
        void* work;
        std::exception_ptr failure;
        std::binary_semaphore done{0};
    };

    template <class Work> void wait(Work&& work) {
        Waiter waiter{[](void* erased) { (*static_cast<std::remove_reference_t<Work>*>(erased))(); }, &work};
        waitInLine(waiter);
    }

    void waitInLine(Waiter& waiter);
    static void runTurn(Waiter& waiter);
    /// At the end of a caller's own turn: to the thread of turns when others wait.
    void handOn();
    void serve();

    std::mutex _mutex;
    std::condition_variable _handedOn;
    // Whether a caller or the thread of turns has the turn, and whether the thread has it.
    bool _isTaken = false;
    bool _isHandedOn = false;
    std::vector<Waiter*> _line;
    bool _isEnding = false;
    std::thread _thread;
};

} // namespace velkaro::backend
