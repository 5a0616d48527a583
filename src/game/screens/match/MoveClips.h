#pragma once

#include "platform/display/Sprite.h"

namespace velkaro {

class GAFAssetsManager;
class Quad;
class TimelineClip;

/// The clips that show how a pair of moves came out, over a black backdrop, and the supporters who cheer a goal.
class MoveClips final : public Sprite {
public:
    static constexpr const char* MOVES = "moves";
    static constexpr const char* GOAL_SUPPORTERS = "goal_supportes";

    static constexpr const char* SAVE = "save";
    static constexpr const char* PASS = "pass";
    static constexpr const char* STEAL = "steal";
    static constexpr const char* GOAL_USER = "goal_user";
    static constexpr const char* GOAL_RIVAL = "goal_rival";

    /// The backdrop covers `area`.
    MoveClips(Ref<GAFAssetsManager> gafManager, Size area) : _gafManager(std::move(gafManager)), _area(area) {}

    /// These two call back at once when the clip or its sequence is missing.
    void playMove(const char* sequence, bool mirrored, Callback<> onEnd);
    void playSupporters(const char* sequence, Callback<> onEnd);
    bool hasMove(const char* sequence) { return load(_moveAnim, MOVES, sequence); }

private:
    void construct() override;
    /// Makes the clip at its first use.
    bool load(Ref<TimelineClip>& clip, const char* id, const char* sequence);
    void play(const Ref<TimelineClip>& clip, const char* sequence, Callback<> onEnd);

    Ref<GAFAssetsManager> _gafManager;
    Size _area;
    Ref<Quad> _animsBG;
    Ref<TimelineClip> _moveAnim;
    Ref<TimelineClip> _goalSupporters;
};

} // namespace velkaro
