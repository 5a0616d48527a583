#pragma once

#include "platform/core/Geometry.h"
#include "platform/runtime/FrameClock.h"
#include "platform/tween/Easing.h"

#include <array>
#include <cstring>
#include <functional>

namespace velkaro {

class Tween;

/// Starts a tween of `duration` seconds, which the calls chained to it describe:
///
///     tween(this, image, 0.3).x(10).alpha(0).ease(easing::BACK_OUT).delay(0.1).onComplete([this] { next(); });
///     _pulse = tween(this, light, 1).scale(1.2).repeat(Tween::FOR_EVER).yoyo();     // a Ref<Tween>
///
/// It ends silently when `owner` or the tween is disposed, so its callbacks need no guard. With a null owner it runs
/// to its end whatever happens, which is for an animation that an outsider waits for. The target may be null too.
Tween& tween(const Ref<Object>& owner, const Ref<Object>& target, double duration);

/// Whether a tween of `target` runs or waits for its delay. A paused one does not count.
bool isTweening(const Ref<Object>& target);
/// Cancels every tween of `target`, those in timelines too, and leaves it as it stands.
void stopTweens(const Ref<Object>& target);

/// Moves numeric properties of a target over time. Start values are read when the delay ends and reused by repeats.
/// At that moment it takes its properties over from the target's running tweens, which go on with the rest and still
/// call back. It is disposed when it completes.
class Tween final : public Object, public Animatable {
public:
    static constexpr int FOR_EVER = 0;

    /// Use `tween` or a `TweenTimeline`, which also put it on the clock.
    Tween(const Ref<Object>& owner, Ref<Object> target, double duration);

    operator Ref<Tween>() { return this; }

    // End values for a display object.
    Tween& x(double end);
    Tween& y(double end);
    Tween& position(Point end);
    Tween& position(double endX, double endY) { return position({endX, endY}); }
    Tween& scaleX(double end);
    Tween& scaleY(double end);
    Tween& scale(double end);
    /// In radians, so a full turn really turns.
    Tween& rotation(double end);
    Tween& alpha(double end);
    Tween& width(double end);
    Tween& height(double end);

    /// Any property of the target: `.to(&SoundChannel::volume, &SoundChannel::setVolume, 1)`.
    template <class G, class S> Tween& to(double (G::*get)() const, void (S::*set)(double), double end) {
        return add({keyOf(set), [target = &targetAs<G>(), get] { return (target->*get)(); },
                    [target = &targetAs<S>(), set](double value) { (target->*set)(value); }, end});
    }
    /// A member variable of the target or of the owner.
    Tween& to(double& variable, double end);
    /// A number that only `apply` hears of.
    Tween& value(double start, double end, Callback<double> apply);
    /// An 0xRRGGBB property of the target, channel by channel: `.color(&Quad::color, &Quad::setColor, 0xFF0000)`.
    template <class G, class S>
    Tween& color(std::uint32_t (G::*get)() const, void (S::*set)(std::uint32_t), std::uint32_t end) {
        return add({keyOf(set), [target = &targetAs<G>(), get]() -> double { return (target->*get)(); },
                    [target = &targetAs<S>(), set](double value) { (target->*set)(toUint(value)); },
                    static_cast<double>(end), true});
    }
    /// The start value of what was named last, which the target takes at once: `.x(place).from(-640)`.
    Tween& from(double start);

    /// Quadratic out unless set.
    Tween& ease(Easing easing);
    /// By a name that `Easing::named` knows; throws for any other.
    Tween& ease(std::string_view name);
    Tween& delay(double seconds);
    /// `runs` in all, with `pause` seconds between them.
    Tween& repeat(int runs, double pause = 0);
    /// Every second run goes back.
    Tween& yoyo();
    /// Neither takes properties over nor gives them up: of two such tweens the later one wins the frame.
    Tween& sideBySide();
    /// Counts it with motion that goes on for ever by itself although it ends, as a step of a loop that starts itself
    /// again, or a change that shows as well at that rate: it is drawn at the ambient rate. An endless tween is so
    /// anyway.
    Tween& ambient();
    Tween& pause();
    Tween& resume();
    bool isPaused() const { return _paused; }

    /// When the delay has ended and the start values have been read.
    Tween& onStart(Callback<> callback);
    Tween& onUpdate(Callback<> callback);
    /// At the end of every run but the last.
    Tween& onRepeat(Callback<> callback);
    Tween& onComplete(Callback<> callback);

    void advanceTime(double seconds) override;
    void startDue() override;
    double timeToNextMoment() const override;
    bool needsEveryFrame() const override { return _phase == Phase::Running && !_paused; }
    bool isAmbient() const override { return _isAmbient || _runs == FOR_EVER; }

private:
    friend class TweenTimeline;
    friend bool isTweening(const Ref<Object>& target);

    enum class Phase { Waiting, Running, Finished };

    /// Tells a property from the target's others: the bytes of its setter or its address; zero for none.
    using Key = std::array<std::byte, sizeof(void (Object::*)())>;

    struct Property {
        Key key;
        std::function<double()> read;
        Callback<double> write;
        double end;
        bool isColor = false;
        std::optional<double> start = std::nullopt;
        bool isTakenOver = false;
    };

    template <class Pointer> static Key keyOf(Pointer pointer) {
        Key key{};
        std::memcpy(key.data(), &pointer, sizeof pointer);
        return key;
    }

    template <class T> T& targetAs() const { return dynamic_cast<T&>(*_target); }

    void onDispose() override;
    Tween& add(Property property);
    Tween& namedTogether(std::size_t count);
    bool isLive() const { return !isDisposed() && !_owner.hasEnded() && _phase != Phase::Finished; }
    double waitingTime() const { return _runsDone == 0 ? _offset + _delay : _pause; }
    /// From the start of its timeline to the end of its last run.
    double endTime() const;

    void begin();
    void giveUp(const std::vector<Property>& taken);
    void apply(double progress);
    void show();
    void finishRun();
    void rewind();

    Owner _owner;
    Ref<Object> _target;
    std::vector<Property> _properties;
    std::size_t _namedLast = 0;
    Easing _easing = easing::QUAD_OUT;
    double _duration;
    double _offset = 0;
    double _delay = 0;
    double _pause = 0;
    int _runs = 1;
    bool _yoyo = false;
    bool _sideBySide = false;
    bool _isAmbient = false;
    bool _inTimeline = false;
    Callback<> _onStart;
    Callback<> _onUpdate;
    Callback<> _onRepeat;
    Callback<> _onComplete;

    Phase _phase = Phase::Waiting;
    /// The time spent in this phase.
    double _time = 0;
    int _runsDone = 0;
    bool _paused = false;
};

} // namespace velkaro
