#pragma once

#include "framework/zngameengine/models/ZNGEGameData.h"
#include "framework/zngameengine/models/adapters/ZNGEReferenceContainer.h"

#include <memory>

namespace velkaro {

/// Rejects a hero whose tier or powers are not there to link to.
class ZNGEHeroTemplateAdapter : public ZNGELinkingAdapter<ZNGEHeroTemplate> {
public:
    using ZNGELinkingAdapter::ZNGELinkingAdapter;

    void initModel(ZNGEHeroTemplate& hero, const Json& element, const std::string& id) const override;

private:
    void linkTier(ZNGEHeroTemplate& hero, const Json& element) const;
    void linkPowers(ZNGEHeroTemplate& hero, const Json& element) const;
};

/// Reads the heroes file: powers, tiers, then the heroes that link to both.
class ZNGEHeroAdapter : public IZNGEAdapter<ZNGEGameData> {
public:
    explicit ZNGEHeroAdapter(ZNGEReferenceContainer& references);

    void initModel(ZNGEGameData& entity, const Json& data) const override;

protected:
    std::unique_ptr<IZNGEComponentAdapter<ZNGEPowerTemplate>> _powerAdapter;
    std::unique_ptr<IZNGEComponentAdapter<ZNGETierTemplate>> _tierAdapter;
    std::unique_ptr<IZNGEComponentAdapter<ZNGEHeroTemplate>> _heroAdapter;
};

} // namespace velkaro
