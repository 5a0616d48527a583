#pragma once

namespace velkaro {

/// The duel's events. They carry no data and do not bubble.
struct KTAttackEventTypes {
    /// The last bar of a half has started to grow.
    static constexpr const char* BARS_ANIMS_FINISHED = "BARS_ANIMS_FINISHED";
    /// The heroes have slid out.
    static constexpr const char* ATTACK_FINISHED = "ATTACK_FINISHED";
    /// The duel stands still until its owner calls `resolve`.
    static constexpr const char* WAITING_RESOLUTION = "WAITING_RESOLUTION";
};

} // namespace velkaro
