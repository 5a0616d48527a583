#pragma once

namespace velkaro {

/// The game's own keys in `ZNGEModelContainer`.
struct KTModelContainerKeys {
    static constexpr const char* LH_TUTORIAL_MANAGER = "LH_TUTORIAL_MANAGER";
    static constexpr const char* ACHIVS_MANAGER = "ACHIVS_MANAGER";
};

} // namespace velkaro
