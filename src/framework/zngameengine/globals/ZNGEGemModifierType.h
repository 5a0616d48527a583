#pragma once

namespace velkaro {

/// The markers that a power's token effect puts on a gem.
struct ZNGEGemModifierType {
    static constexpr const char* LIFE_MODIFIER = "LIFE_MODIFIER";
    static constexpr const char* ATTACK = "ATTACK";
    static constexpr const char* DEFENSE = "DEFENSE";
};

} // namespace velkaro
