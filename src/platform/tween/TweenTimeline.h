#pragma once

#include "platform/tween/Tween.h"

namespace velkaro {

class TweenTimeline;

/// Starts an empty timeline, to be filled at once. It ends with `owner` as a tween does.
///
///     _intro = tweenTimeline(this).delay(0.5).onComplete([this] { next(); });     // a Ref<TweenTimeline>
///     _intro->at(0.6, bar, 0.4).x(0).ease(easing::SINE_OUT);
///     _intro->then(title, 0.2).alpha(1);
///     _intro->call(0.8, [this] { playWhistle(); });
TweenTimeline& tweenTimeline(const Ref<Object>& owner);

/// Tweens and calls at fixed times, in seconds from its start. Disposing it stops them all silently.
class TweenTimeline final : public Object, public Animatable {
public:
    static constexpr int FOR_EVER = Tween::FOR_EVER;

    /// Use `tweenTimeline`, which also puts it on the clock.
    explicit TweenTimeline(const Ref<Object>& owner) : _owner(owner) {}

    operator Ref<TweenTimeline>() { return this; }

    Tween& at(double time, const Ref<Object>& target, double duration);
    /// A tween that starts when everything added so far has ended.
    Tween& then(const Ref<Object>& target, double duration) { return at(this->duration(), target, duration); }
    TweenTimeline& call(double time, Callback<> callback);
    /// The length of one run.
    double duration() const;

    TweenTimeline& delay(double seconds);
    /// `runs` in all, with `pause` seconds between them. Each run begins from the first one's start values.
    TweenTimeline& repeat(int runs, double pause = 0);
    TweenTimeline& pause();
    TweenTimeline& resume();
    TweenTimeline& onComplete(Callback<> callback);

    void advanceTime(double seconds) override;
    void startDue() override;
    double timeToNextMoment() const override;
    bool needsEveryFrame() const override;
    bool isAmbient() const override { return _runs == FOR_EVER; }

private:
    void onDispose() override;
    template <class F> void forEachTween(F visit);
    void rewind();
    void finishRunIfOver();

    Owner _owner;
    std::vector<Ref<Tween>> _tweens;
    Callback<> _onComplete;
    double _pause = 0;
    int _runs = 1;

    /// The time until the next run, while none is under way.
    std::optional<double> _wait = 0;
    int _runsDone = 0;
    bool _paused = false;
};

} // namespace velkaro
