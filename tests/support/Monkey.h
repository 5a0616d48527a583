#pragma once

#include "platform/core/Random.h"
#include "support/Journey.h"

#include <deque>

namespace velkaro {

/// Plays a journey at random: taps, swipes, drags, back keys, typing, minimisings, clock jumps, failing calls, a
/// backend that is away for a while, and restarts. It leans towards what can be touched and towards real moves, so that
/// it gets deep into the game.
class Monkey {
public:
    Monkey(Journey& game, std::uint64_t seed) : _game(game), _random(seed) {}

    /// Throws, with its last actions, at an uncaught error and when the game no longer lets it go on.
    void play(int actions);
    /// How many actions it has spent on each screen.
    const std::map<std::string, int>& visits() const { return _visits; }

private:
    bool chance(double probability) { return _random.next() < probability; }
    double between(double low, double high) { return low + _random.next() * (high - low); }
    template <class List> const auto& oneOf(const List& list) { return list[toInt(between(0, countOf(list)))]; }
    Point anywhere();
    /// The middle of something that takes touches.
    Point somethingTouchable();
    /// The same inside that area; somewhere in it when nothing there takes touches.
    Point somethingTouchableIn(const Rectangle& area);

    void act();
    bool followTutorial();
    bool swapGems();
    void touch();
    void disturb();
    void relaunch();
    void wait(double seconds);

    /// Changes whenever the player has got somewhere.
    std::string place();
    void expectTheMatchToGoOn();
    void note(std::string action);
    [[noreturn]] void complain(const std::string& fault);

    Journey& _game;
    Random _random;
    std::deque<std::string> _lastActions;
    std::map<std::string, int> _visits;
    int _actionsDone = 0;
    int _actionsInPlace = 0;
    /// While the backend is stopped, the action at which it comes back.
    int _offlineUntil = 0;
};

} // namespace velkaro
