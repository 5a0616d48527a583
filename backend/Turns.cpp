#include "backend/Turns.h"

#include <pthread.h>
#include <stdexcept>

namespace velkaro::backend {

Turns::Turns() : _thread([this] { serve(); }) {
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

void Turns::waitInLine(Waiter& waiter) {
    bool isMine = false;
    {
        const std::scoped_lock lock(_mutex);
        if (_isEnding)
            throw std::runtime_error("The server is stopping");
        isMine = !std::exchange(_isTaken, true);
        if (!isMine)
            _line.push_back(&waiter);
    }
    if (isMine) {
        runTurn(waiter);
        handOn();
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

void Turns::handOn() {
    {
        const std::scoped_lock lock(_mutex);
        if (_line.empty()) {
            _isTaken = false;
            return;
        }
        _isHandedOn = true;
    }
    _handedOn.notify_one();
}

void Turns::serve() {
    std::vector<Waiter*> taken;
    std::unique_lock lock(_mutex);
    while (true) {
        _handedOn.wait(lock, [this] { return _isEnding || _isHandedOn; });
        if (!_isHandedOn)
            return;
        while (!_line.empty()) {
            // All who wait now, in their order; those who come meanwhile wait for the next round.
            taken.swap(_line);
            lock.unlock();
            for (Waiter* waiter : taken) {
                runTurn(*waiter);
                // The waiter may be gone as soon as it is woken.
                waiter->done.release();
            }
            taken.clear();
            lock.lock();
        }
        _isHandedOn = false;
        _isTaken = false;
    }
}

} // namespace velkaro::backend
