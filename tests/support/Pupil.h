#pragma once

#include "support/MatchPlayer.h"

namespace velkaro {

class KTTutorial;
class ZNGEPopupBase;

/// A new player who does what each tutorial step points at, and otherwise just plays on through the story.
class Pupil {
public:
    /// Hears of a step once it can be read, by a name that tells it from all others. True means that it has dealt with
    /// the step itself.
    using StepHandler = std::function<bool(const std::string& name)>;

    explicit Pupil(Journey& game) : _game(game) {}

    /// Launches the game and plays until every tutorial is finished. Throws when a step does not end, and fails the
    /// test for a hole or a balloon that is off the stage.
    void learnEverything(const StepHandler& onStep = [](const std::string&) { return false; });

private:
    void act(const StepHandler& onStep);
    std::string nameOfStep() const;
    void checkPlacement(KTTutorial& tutorial);
    void follow(const Ref<KTTutorial>& tutorial);
    void dismiss(const Ref<ZNGEPopupBase>& popup);
    void playOn();
    void playMatch();
    Point corner() const;

    Journey& _game;
    std::optional<MatchPlayer> _match;
    std::string _lastStep;
    int _repeats = 0;
};

} // namespace velkaro
