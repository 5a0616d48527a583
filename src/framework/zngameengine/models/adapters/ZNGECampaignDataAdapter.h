#pragma once

#include "framework/zngameengine/models/ZNGEGameData.h"
#include "framework/zngameengine/models/adapters/ZNGEReferenceContainer.h"

namespace velkaro {

/// Reads the campaign file. Its scenes link to the scene types of the game file.
class ZNGECampaignDataAdapter : public IZNGEAdapter<ZNGEGameData> {
public:
    explicit ZNGECampaignDataAdapter(ZNGEReferenceContainer& references) : _references(references) {}

    void initModel(ZNGEGameData& entity, const Json& data) const override;

private:
    ZNGEReferenceContainer& _references;
};

} // namespace velkaro
