#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <optional>
#include <semaphore>
#include <string>
#include <thread>
#include <type_traits>
#include <unordered_map>

namespace velkaro::backend {

/// Hands the turns of calls on, one at a time. Each call waits in the line of its account, behind the calls of that
/// account that came before it; the lines take turns, each with one call at a time, so that one account's calls wait
/// behind each other and not in front of everyone's. An account whose turn took long while others' calls waited goes
/// again only once as long again has passed, so that it takes at most half of the time of the turns while others call.
///
/// A caller who finds the turn free and its account not owing a wait takes it on its own thread. One who finds it taken
/// leaves its work in its line and waits on a signal of its own; a caller who ends its turn with others in line hands
/// it to the thread of turns, which runs their work until every line is empty and wakes each caller alone once its own
/// is done. So the end of a turn wakes nobody but the one whose work it was, a caller alone goes on without waiting for
/// another thread, and while calls crowd in, each turn begins without waiting for a thread to wake. Safe on any thread.
class Turns {
public:
    using Clock = std::chrono::steady_clock;

    Turns();
    /// Ends once the work that is in the lines has been done.
    ~Turns();

    Turns(const Turns&) = delete;
    Turns& operator=(const Turns&) = delete;

    /// Runs `work` in its turn, after the work given before in the same line, and gives what it gives or throws what
    /// it throws. Work that is given while the turns end throws `std::runtime_error`.
    template <class Work> std::invoke_result_t<Work&> take(const std::string& line, Work&& work) {
        using Result = std::invoke_result_t<Work&>;
        if constexpr (std::is_void_v<Result>) {
            wait(line, [&] { work(); });
        } else {
            std::optional<Result> result;
            wait(line, [&] { result.emplace(work()); });
            return std::move(*result);
        }
    }

    /// In the one line that work of no account waits in.
    template <class Work> std::invoke_result_t<Work&> take(Work&& work) {
        return take(std::string(), std::forward<Work>(work));
    }

private:
    /// One caller in a line. It lives on the caller's stack until it is woken.
    struct Waiter {
        void (*run)(void* work);
        void* work;
        std::exception_ptr failure;
        std::binary_semaphore done{0};
    };

    struct Line {
        std::deque<Waiter*> waiting;
        // Before this, its next turn waits while others' calls go.
        Clock::time_point notBefore;
    };

    template <class Work> void wait(const std::string& line, Work&& work) {
        Waiter waiter{[](void* erased) { (*static_cast<std::remove_reference_t<Work>*>(erased))(); }, &work};
        waitInLine(line, waiter);
    }

    void waitInLine(const std::string& line, Waiter& waiter);
    static void runTurn(Waiter& waiter);
    /// Once a turn of the line has ended, having begun then.
    void ended(const std::string& name, Clock::time_point began);
    /// At the end of a caller's own turn: to the thread of turns when others wait.
    void handOn(const std::string& name, Clock::time_point began);
    void serve();
    /// Takes the caller whose turn is next out of its line, which it names; null when each line that has callers
    /// waiting still owes a wait, and then `until` says until when.
    Waiter* next(Clock::time_point now, std::string& name, Clock::time_point& until);
    /// Once there are many: those that are empty and owe nothing.
    void forgetIdleLines(Clock::time_point now);

    std::mutex _mutex;
    std::condition_variable _handedOn;
    // Whether a caller or the thread of turns has the turn, and whether the thread has it.
    bool _isTaken = false;
    bool _isHandedOn = false;
    std::unordered_map<std::string, Line> _lines;
    // The lines that have calls waiting, in the order of their turns.
    std::deque<std::string> _order;
    std::size_t _numWaiting = 0;
    std::size_t _forgetBeyond;
    bool _isEnding = false;
    std::thread _thread;
};

} // namespace velkaro::backend
