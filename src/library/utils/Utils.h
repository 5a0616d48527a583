#pragma once

#include "platform/core/Callback.h"
#include "platform/core/Ref.h"

namespace velkaro {

class Timer;

struct Utils {
    Utils() = delete;

    /// From the smaller bound up to, but not including, the larger.
    static double randomize(double min, double max);
    /// Both bounds included, in either order.
    static int randomizeInt(int min, int max);

    /// Calls back once, after `time` milliseconds or at `stopWait`.
    static Ref<Timer> wait(Callback<> callBack, int time);
    /// Ends a pending wait now, with its callback.
    static void stopWait(const Ref<Timer>& timer);

    /// Calls `func` with as many of the arguments as it takes.
    template <class F, class... Args> static void execute(F func, Args... args) {
        Callback<Args...>(std::move(func))(std::move(args)...);
    }
};

} // namespace velkaro
