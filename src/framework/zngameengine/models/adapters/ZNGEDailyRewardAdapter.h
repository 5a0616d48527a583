/*
 * Fills the game data's daily reward templates by running ZNGERewardAdapter over the
 * scheduled_rewards member; the result is assigned, so it replaces the list the entity held
 * before.
 */
#pragma once

#include "framework/zngameengine/models/ZNGEGameData.h"
#include "framework/zngameengine/models/adapters/ZNGEAdapterUtil.h"
#include "framework/zngameengine/models/adapters/ZNGERewardAdapter.h"

namespace velkaro {

/// Reads the daily-rewards file.
class ZNGEDailyRewardAdapter : public IZNGEAdapter<ZNGEGameData> {
public:
    void initModel(ZNGEGameData& entity, const Json& data) const override {
        entity.dailyRewardsTemplates =
            ZNGEAdapterUtil::elementsWithAdapter(ZNGERewardAdapter(), json::member(data, "scheduled_rewards"));
    }
};

} // namespace velkaro
