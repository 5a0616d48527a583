#pragma once

#include "support/MatchPlayer.h"

namespace velkaro {

class Image;
class KTTextBalloon;
class KTTutorial;
class ZNGEPopupBase;

/// A new player who does what each tutorial step points at, and otherwise just plays on through the story.
class Pupil {
public:
    /// Hears of a step once it can be read, by a name that tells it from all others. True means that it has dealt with
    /// the step itself.
    using StepHandler = std::function<bool(const std::string& name)>;

    explicit Pupil(Journey& game) : _game(game) {}

    /// Hears of each screen once it stands with no tutorial and no popup over it. It may take the pupil elsewhere, who
    /// plays on from wherever it leaves them.
    using ArrivalHandler = std::function<void(const std::string& screen)>;

    explicit Pupil(Journey& game, ArrivalHandler onArrival) : _game(game), _onArrival(std::move(onArrival)) {}

    /// Launches the game and plays until every tutorial is finished. Throws when a step does not end, and fails the
    /// test for a hole or a balloon that is off the stage.
    void learnEverything(const StepHandler& onStep = [](const std::string&) { return false; });
    /// The same, on the game as it stands, until `done` holds, through the tutorials that come on the way.
    void playUntil(
        const std::function<bool()>& done, const StepHandler& onStep = [](const std::string&) { return false; });

private:
    void act(const StepHandler& onStep);
    std::string nameOfStep() const;
    void checkPlacement(KTTutorial& tutorial);
    std::vector<Rectangle> wherePlayerStandsOnTheMap();
    void checkSubjectsInSight(KTTutorial& tutorial, const std::vector<Ref<KTTextBalloon>>& balloons,
                              const std::vector<Ref<Image>>& coaches);
    void follow(const Ref<KTTutorial>& tutorial);
    void dismiss(const Ref<ZNGEPopupBase>& popup);
    void playOn();
    void playMatch();
    Point corner() const;

    Journey& _game;
    ArrivalHandler _onArrival;
    std::string _arrivedAt;
    std::optional<MatchPlayer> _match;
    std::string _lastStep;
    int _repeats = 0;
};

} // namespace velkaro
