#pragma once

#include "game/match/KTGameModel.h"

#include <set>

namespace velkaro {

class CustomAssetManager;
class KTEngine;
class TestStage;

/// Drives engine and model through a match as the match screen does, and checks the board and the ball before every
/// move. The user takes the most valuable swap, is keen to shoot near the goal, and uses every power that is charged
/// and worth more than that swap.
class Referee : public Object {
public:
    struct Setup {
        HeroList user;
        HeroList rivals;
        int maxTurns;
        int rivalLevel;
    };

    Referee(TestStage& test, const Ref<CustomAssetManager>& art, const Setup& setup);

    void play();

    Ref<KTGameVO> game = make<KTGameVO>();
    /// Where the ball stood after each turn.
    std::string story;
    std::set<std::pair<int, std::string>> powersUsed;

private:
    Value await(EventDispatcher& sender, const char* type, const std::function<void()>& start);
    void takeTurn(int side);
    void tuneAI(int side);
    std::optional<HeroPowerDAO> choosePower(int side);
    /// True when the power was the side's move.
    bool usePower(const HeroPowerDAO& choice, int side);

    TestStage& _test;
    int _rivalLevel;
    Ref<KTGameModel> _model = make<KTGameModel>();
    Ref<KTEngine> _board;
};

} // namespace velkaro
