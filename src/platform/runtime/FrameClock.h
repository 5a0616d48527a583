#pragma once

#include "platform/core/Callback.h"
#include "platform/core/Numbers.h"
#include "platform/core/Object.h"

#include <vector>

namespace velkaro {

/// Something that the frame clock moves on. It leaves the clock when it is disposed.
///
/// An interface, so that a display object can be one. Times are in seconds.
class Animatable {
public:
    /// Moves on by `seconds`, and completes whatever ends there.
    virtual void advanceTime(double seconds) = 0;
    /// Starts whatever starts now. It runs once every entry has advanced, so it sees what has just completed.
    virtual void startDue() {}
    /// The time until the next start, end or call. The clock stops there, however long the frame is.
    virtual double timeToNextMoment() const { return UNBOUNDED; }
    /// False while nothing changes before the next moment, which lets the frame loop sleep.
    virtual bool needsEveryFrame() const { return true; }
    /// True for motion that goes on for ever by itself, such as a glow's pulse or a looping clip: nobody waits for its
    /// end, and it is drawn at `FrameClock::AMBIENT_FRAME_RATE` while nothing else moves.
    virtual bool isAmbient() const { return false; }

protected:
    ~Animatable() = default;
};

/// A call that waits on the frame clock. `dispose()` cancels it.
class DelayedCall final : public Object, public Animatable {
public:
    static constexpr int FOR_EVER = 0;

    DelayedCall(double delay, int repeatCount, Callback<> callback);

    /// Counts it with motion that goes on for ever by itself, for the call with which such a loop starts itself
    /// again, or for one that shows nothing: the frame after it may then come with the next ambient frame.
    DelayedCall& ambient();

    void advanceTime(double seconds) override;
    double timeToNextMoment() const override { return _remaining; }
    bool needsEveryFrame() const override { return false; }
    bool isAmbient() const override { return _isAmbient; }

private:
    void onDispose() override;

    double _delay;
    double _remaining;
    int _repeatCount;
    bool _isAmbient = false;
    Callback<> _callback;
};

/// The clock of everything that moves. It stands still while the application is deactivated.
///
/// It holds each entry and its owner, and disposes the entry when the owner is disposed. An entry without an owner
/// belongs to the clock and runs to its end. Entries advance in the order added, from the frame after they were added.
class FrameClock {
public:
    /// Moments closer than this are the same moment.
    static constexpr double TOLERANCE = 1e-9;
    /// The frames a second of motion that goes on by itself: that of the game's timelines, which change no faster.
    static constexpr double AMBIENT_FRAME_RATE = 30;

    /// Adding an entry twice adds it once.
    void add(const Ref<Animatable>& entry, Object* owner = nullptr);
    /// Takes the entry off the clock without disposing it.
    void remove(const Animatable* entry);
    bool contains(const Animatable* entry) const;

    Ref<DelayedCall> delayCall(Object* owner, double seconds, Callback<> callback);
    Ref<DelayedCall> repeatCall(Object* owner, double seconds, Callback<> callback,
                                int repeatCount = DelayedCall::FOR_EVER);

    /// The seconds that this clock has run.
    double elapsedTime() const { return _elapsedTime; }
    /// How long the frame loop may sleep: 0 while anything moves that is not ambient, and at most an ambient frame
    /// while ambient motion alone goes on. A moment of ambient motion, such as the start of a loop's next round, is
    /// not worth a frame of its own: it waits for the next ambient frame, which the clock cuts at that moment.
    double idleTime() const;
    /// The time until the next start, end or call of motion that is not ambient: what a frame is owed to while
    /// nobody sees what moves, since a long frame does what many short ones would.
    double timeToNextMoment() const;

    void advance(double seconds);
    void clear();

private:
    struct Entry {
        Ref<Animatable> animatable;
        Ref<Object> owner;

        bool isRunning() const;
    };

    template <class F> void forEachRunning(std::size_t count, F visit);
    void dropEnded();

    std::vector<Entry> _entries;
    double _elapsedTime = 0;
};

/// The running application's frame clock.
FrameClock& frameClock();

} // namespace velkaro
