#pragma once

#include "platform/core/Callback.h"
#include "platform/core/Object.h"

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

    /// A new, empty display object with the target's transform and filter; `autoAdd` puts it on top in the same parent.
    template <class T> static Ref<T> duplicateDisplayObject(const T& target, bool autoAdd = false) {
        Ref<T> copy = make<T>();
        copy->setPosition(target.position());
        copy->setPivot(target.pivotX(), target.pivotY());
        copy->setScaleX(target.scaleX());
        copy->setScaleY(target.scaleY());
        copy->setRotation(target.rotation());
        copy->setAlpha(target.alpha());
        copy->setFilter(target.filter());
        if (autoAdd && target.parent())
            target.parent()->addChild(copy);
        return copy;
    }
};

} // namespace velkaro
