#pragma once

#include "support/TestGui.h"
#include "support/TestPlayer.h"

namespace velkaro {

/// A simple player who works through the campaign without screens, by the real rules and the real backend, and never
/// visits the store. They field their strongest heroes, spend all that they win, wait when they are tired and out of
/// drinks, and go back for an earlier chapter's further rewards when they are stuck.
class CampaignPlayer {
public:
    struct Outcome {
        /// 0 when the player gave up.
        int tries = 0;
        /// Of earlier chapters, between those tries.
        int replays = 0;
        /// The lineup's mean, in the match that was won.
        int teamLevel = 0;
    };

    explicit CampaignPlayer(std::uint64_t seed);

    /// Plays the next chapter until it is won.
    Outcome winNextChapter();
    int chaptersLeft() const { return countOf(_stops) - _chaptersWon; }
    /// Of the next chapter, from 0.
    int actIndex() const { return _stops.at(_chaptersWon).act->order - 1; }
    double hoursWaited() const { return _hoursWaited; }

private:
    struct Stop {
        Ref<ZNGEActTemplate> act;
        Ref<ZNGEChapterTemplate> chapter;
    };

    bool play(const Stop& stop);
    /// Null when every reward has been won.
    const Stop* stopWithRewardsLeft() const;
    void welcomeNewHeroes();
    bool makeRoomInTheSquad();
    void pickLineup(const ZNGEChapterTemplate& chapter);
    void train();
    void evolve(const ZNGEHeroVO& hero);
    void learnPowers();
    void rest();
    void require(const TestPlayer::Operation& operation);

    TestGui _app;
    TestPlayer _player{_app};
    Ref<CustomAssetManager> _art;
    std::vector<Stop> _stops;
    int _chaptersWon = 0;
    double _hoursWaited = 0;
};

} // namespace velkaro
