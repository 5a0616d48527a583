#pragma once

#include "framework/zngameengine/models/adapters/ZNGEHeroAdapter.h"

namespace velkaro {

/// Reads the heroes as `KTHeroTemplate`s, and the teams and field positions after them.
class KTHeroAdapter : public ZNGEHeroAdapter {
public:
    /// Sections of the file, and collections of the game data.
    static constexpr const char* TEAMS = "teams";
    static constexpr const char* LINEUPS = "lineups";

    explicit KTHeroAdapter(ZNGEReferenceContainer& references);

    void initModel(ZNGEGameData& entity, const Json& data) const override;
};

} // namespace velkaro
