/*
 * Gives random numbers within bounds and delayed callbacks that can be ended early. Pending waits
 * live in application-wide state; the timer running out and stopWait both go through endWait,
 * which removes the entry before calling back, so a callback runs at most once.
 */
#include "library/utils/Utils.h"

#include "platform/core/ApplicationState.h"
#include "platform/runtime/Runtime.h"

#include <algorithm>
#include <cmath>

namespace velkaro {

namespace {

struct Wait {
    int id;
    Ref<Timer> timer;
    Callback<> callback;
};

struct Waits {
    std::vector<Wait> pending;
    int lastId = 0;
};

template <class Matches> void endWait(Matches matches) {
    auto& pending = applicationState<Waits>().pending;
    const auto found = std::ranges::find_if(pending, matches);
    if (found == pending.end())
        return;
    // Copied because erasing invalidates the iterator. The entry is gone before the callback runs,
    // so the callback may start or stop waits itself.
    const Wait wait = *found;
    pending.erase(found);
    wait.timer->dispose();
    wait.callback();
}

} // namespace

double Utils::randomize(double min, double max) {
    return std::min(min, max) + runtime().random() * std::abs(max - min);
}

int Utils::randomizeInt(int min, int max) {
    // Doubles keep 1 + high - low from overflowing for wide bounds. For 1 and 6, a random 0.99
    // gives floor(5.94) + 1 = 6.
    const double low = std::min(min, max);
    const double high = std::max(min, max);
    return toInt(std::floor(runtime().random() * (1 + high - low)) + low);
}

Ref<Timer> Utils::wait(Callback<> callBack, int time) {
    auto& waits = applicationState<Waits>();
    const int id = ++waits.lastId;
    // The timer does not exist yet when its callback is made, so the callback finds its entry by
    // id.
    Ref<Timer> timer = Timer::once(nullptr, time, [id] { endWait([id](const Wait& wait) { return wait.id == id; }); });
    waits.pending.push_back({id, timer, std::move(callBack)});
    return timer;
}

void Utils::stopWait(const Ref<Timer>& timer) {
    endWait([&](const Wait& wait) { return wait.timer == timer; });
}

} // namespace velkaro
