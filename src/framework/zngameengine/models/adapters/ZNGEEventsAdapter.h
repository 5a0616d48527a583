#pragma once

#include "framework/zngameengine/models/ZNGEGameData.h"
#include "framework/zngameengine/models/adapters/ZNGEReferenceContainer.h"

namespace velkaro {

/// Reads the events file: story events and player-versus-player events.
class ZNGEEventsAdapter : public IZNGEAdapter<ZNGEGameData> {
public:
    explicit ZNGEEventsAdapter(ZNGEReferenceContainer& references) : _references(references) {}

    void initModel(ZNGEGameData& entity, const Json& data) const override;

private:
    ZNGEReferenceContainer& _references;
};

/// Reads the rankings file.
class ZNGERankingsAdapter : public IZNGEAdapter<ZNGEGameData> {
public:
    void initModel(ZNGEGameData& entity, const Json& data) const override;
};

} // namespace velkaro
