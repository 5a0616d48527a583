#include "backend/Turns.h"

#include <algorithm>
#include <pthread.h>
#include <stdexcept>

namespace velkaro::backend {

namespace {

// Lines kept before the empty ones that owe nothing are forgotten.
constexpr std::size_t FEW_LINES = 1024;
// A turn that takes this long writes a large savegame; most take a few hundredths of it.
constexpr std::chrono::milliseconds LONG_TURN{1};

} // namespace

Turns::Turns() : _forgetBeyond(FEW_LINES), _thread([this] { serve(); }) {
    // So that a profile tells it apart from the connections' threads.
    pthread_setname_np(_thread.native_handle(), "turns");
}

Turns::~Turns() {
    {
        const std::scoped_lock lock(_mutex);
        _isEnding = true;
    }
    _handedOn.notify_one();
    _thread.join();
}

void Turns::waitInLine(const std::string& name, Waiter& waiter) {
    bool isMine = false;
    {
        const std::scoped_lock lock(_mutex);
        if (_isEnding)
            throw std::runtime_error("The server is stopping");
        Line& line = _lines[name];
        // While the turn is free, nobody waits.
        isMine = !_isTaken && line.notBefore <= Clock::now();
        if (!isMine) {
            if (line.waiting.empty())
                _order.push_back(name);
            line.waiting.push_back(&waiter);
            ++_numWaiting;
            // A line that owes a wait goes to the thread of turns, which may be waiting for one that does.
            if (!_isTaken)
                _isHandedOn = true;
            if (_isHandedOn)
                _handedOn.notify_one();
        }
        _isTaken = true;
    }
    if (isMine) {
        const Clock::time_point began = Clock::now();
        runTurn(waiter);
        handOn(name, began);
    } else {
        waiter.done.acquire();
    }
    if (waiter.failure)
        std::rethrow_exception(waiter.failure);
}

void Turns::runTurn(Waiter& waiter) {
    try {
        waiter.run(waiter.work);
    } catch (...) {
        waiter.failure = std::current_exception();
    }
}

void Turns::ended(const std::string& name, Clock::time_point began) {
    const Clock::time_point now = Clock::now();
    Line& line = _lines[name];
    // Only while others wait does a long turn cost anyone anything; a short one owes nothing, however a busy machine
    // stretched it.
    const Clock::duration taken = now - began;
    const bool othersWait = _numWaiting > line.waiting.size();
    line.notBefore = othersWait && taken >= LONG_TURN ? now + taken : now;
    if (_lines.size() > _forgetBeyond)
        forgetIdleLines(now);
}

void Turns::handOn(const std::string& name, Clock::time_point began) {
    {
        const std::scoped_lock lock(_mutex);
        ended(name, began);
        if (_numWaiting == 0) {
            _isTaken = false;
            return;
        }
        _isHandedOn = true;
    }
    _handedOn.notify_one();
}

void Turns::serve() {
    std::unique_lock lock(_mutex);
    while (true) {
        _handedOn.wait(lock, [this] { return _isEnding || _isHandedOn; });
        if (!_isHandedOn)
            return;
        while (_numWaiting > 0) {
            std::string name;
            Clock::time_point until;
            Waiter* waiter = next(Clock::now(), name, until);
            if (!waiter) {
                _handedOn.wait_until(lock, until);
                continue;
            }
            lock.unlock();
            const Clock::time_point began = Clock::now();
            runTurn(*waiter);
            // The waiter may be gone as soon as it is woken.
            waiter->done.release();
            lock.lock();
            ended(name, began);
        }
        _isHandedOn = false;
        _isTaken = false;
    }
}

Turns::Waiter* Turns::next(Clock::time_point now, std::string& name, Clock::time_point& until) {
    until = Clock::time_point::max();
    for (auto position = _order.begin(); position != _order.end(); ++position) {
        Line& line = _lines.at(*position);
        // The calls that are left when the turns end go without delay.
        if (line.notBefore > now && !_isEnding) {
            until = std::min(until, line.notBefore);
            continue;
        }
        name = std::move(*position);
        _order.erase(position);
        Waiter* waiter = line.waiting.front();
        line.waiting.pop_front();
        --_numWaiting;
        if (!line.waiting.empty())
            _order.push_back(name);
        return waiter;
    }
    return nullptr;
}

void Turns::forgetIdleLines(Clock::time_point now) {
    std::erase_if(_lines,
                  [&](const auto& entry) { return entry.second.waiting.empty() && entry.second.notBefore <= now; });
    _forgetBeyond = std::max(FEW_LINES, 2 * _lines.size());
}

} // namespace velkaro::backend
