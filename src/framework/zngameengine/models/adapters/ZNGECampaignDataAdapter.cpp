/*
 * Builds campaigns with their acts and chapters from the campaign file. The reader of each level
 * creates the one below and passes on the same reference container, so that scenes at the bottom
 * can link to templates read earlier. Acts and chapters are sorted by `order`, while campaigns are
 * kept in a map.
 */
#include "framework/zngameengine/models/adapters/ZNGECampaignDataAdapter.h"

#include "framework/zngameengine/models/adapters/ZNGEAdapterUtil.h"
#include "framework/zngameengine/models/adapters/ZNGEChapterAdapter.h"

namespace velkaro {

namespace {

class ZNGEActAdapter : public ZNGELinkingAdapter<ZNGEActTemplate> {
public:
    using ZNGELinkingAdapter::ZNGELinkingAdapter;

    void initModel(ZNGEActTemplate& act, const Json& element, const std::string& id) const override {
        ZNGEAdapterUtil::initializeEntityByReflection(act, element);
        // Set after the fill by name, so the member name or list position wins over an "id" or
        // "key" inside the entry.
        act.id = id;
        act.order = field::integer(element, "number");
        act.unlocked = field::flag(element, "unlocked");
        if (json::has(element, "desc"))
            act.description = field::text(element, "desc");
        act.chapters = ZNGEAdapterUtil::orderedElementsWithAdapter(ZNGEChapterAdapter(_references),
                                                                   json::member(element, "chapters"));
    }
};

class ZNGECampaignAdapter : public ZNGELinkingAdapter<ZNGECampaignTemplate> {
public:
    using ZNGELinkingAdapter::ZNGELinkingAdapter;

    void initModel(ZNGECampaignTemplate& campaign, const Json& element, const std::string&) const override {
        // The member name is ignored here, so the campaign's id has to come from the entry's own
        // fields.
        ZNGEAdapterUtil::initializeEntityByReflection(campaign, element);
        campaign.acts =
            ZNGEAdapterUtil::orderedElementsWithAdapter(ZNGEActAdapter(_references), json::member(element, "acts"));
    }
};

} // namespace

void ZNGECampaignDataAdapter::initModel(ZNGEGameData& entity, const Json& data) const {
    // Replaces the whole map, so campaigns of an earlier load are not merged with these.
    entity.campaignTemplates = ZNGEAdapterUtil::dictionaryWithAdapter(ZNGECampaignAdapter(_references), data);
}

} // namespace velkaro
