/*
 * Builds the story events, the player-versus-player events and the rankings of ZNGEGameData from
 * JSON. Both event readers pass through readEvent for the fields they share, then add their own
 * part: chapters for a story event, hero lists and point bands for the other. Rankings use
 * position bands instead, and both kinds of band get their rewards from readElem. The reference
 * container is handed down to the chapter reader alone; the remaining readers work from their own
 * element.
 */
#include "framework/zngameengine/models/adapters/ZNGEEventsAdapter.h"

#include "framework/zngameengine/models/adapters/ZNGEAdapterUtil.h"
#include "framework/zngameengine/models/adapters/ZNGEChapterAdapter.h"
#include "platform/core/Date.h"

#include <nlohmann/json.hpp>

namespace velkaro {

namespace {

// The type constant doubles as the JSON key that holds the reward's id, so the first constant
// found in the entry decides the kind. An entry with both the coin and the hero key therefore
// becomes a coin reward, and its hero key is ignored.
ZNGEEventRewardsElem readElem(const Json& entry) {
    using Types = ZNGERewardTypes;
    for (const char* type : {Types::COIN_TYPE, Types::HERO_TYPE, Types::ITEM_TYPE, Types::PACKET_TYPE})
        if (json::has(entry, type))
            return {type, field::text(entry, type), field::real(entry, "amount")};
    // Reached when the entry has none of the four keys; the caller gets a default element instead
    // of an error.
    return {};
}

ZNGEEventPointsRewardsTemplate readPointsBand(const Json& entry) {
    ZNGEEventPointsRewardsTemplate band;
    for (const Json& elem : json::elements(entry, "elems"))
        band.elems.emplace_back(readElem(elem));
    band.initPoints = field::real(entry, "init_points");
    band.endPoints = field::real(entry, "end_points");
    band.eventId = field::text(entry, "event");
    return band;
}

ZNGEEventPositionsRewardsTemplate readPositionsBand(const Json& entry) {
    ZNGEEventPositionsRewardsTemplate band;
    for (const Json& elem : json::elements(entry, "elems")) {
        const ZNGEEventRewardsElem reward = readElem(elem);
        // An element with an empty type still takes its place in the band, but its highlights
        // value is not consulted and false is passed.
        band.elems.emplace_back(reward, !reward.getType().empty() && field::flag(elem, "highlights"));
    }
    band.initPosition = field::real(entry, "init_position");
    band.endPosition = field::real(entry, "end_position");
    return band;
}

// The id comes from the key member inside the element, not from the id argument, which both
// callers leave unnamed.
void readEvent(ZNGEEventTemplate& event, const Json& element) {
    event.id = field::text(element, "key");
    event.name = field::text(element, "name");
    event.description = field::text(element, "description");
    event.ranking = field::text(element, "ranking");
    event.initDate = date::parseIso(field::text(element, "init_date"));
    event.endDate = date::parseIso(field::text(element, "end_date"));
    event.assetsVersion = field::text(element, "assets_version");
}

class ZNGEEventCampaignAdapter : public ZNGELinkingAdapter<ZNGEEventCampaignTemplate> {
public:
    using ZNGELinkingAdapter::ZNGELinkingAdapter;

    void initModel(ZNGEEventCampaignTemplate& event, const Json& element, const std::string&) const override {
        readEvent(event, element);
        // The chapter reader gets the same container as this one, so chapters link against the
        // objects registered there.
        event.chapters = ZNGEAdapterUtil::orderedElementsWithAdapter(ZNGEChapterAdapter(_references),
                                                                     json::member(element, "chapters"));
    }
};

class ZNGEPoweredHeroTemplateAdapter : public IZNGEComponentAdapter<ZNGEPoweredHeroTemplate> {
public:
    void initModel(ZNGEPoweredHeroTemplate& boost, const Json& element, const std::string&) const override {
        // These two helpers cover the optional members: a number that is not given becomes 0 and a
        // list that is not given becomes an empty array. The hero and powered members are read
        // without them.
        const auto numberOrZero = [&](std::string_view key) {
            return field::isGiven(element, key) ? field::real(element, key) : 0;
        };
        const auto listOrEmpty = [&](std::string_view key) {
            return field::isGiven(element, key) ? json::member(element, key) : Json::array();
        };
        boost.hero = field::text(element, "hero");
        boost.powered = field::real(element, "powered");
        boost.defaultPX = numberOrZero("default_px");
        boost.eventPVPChapterPoweredHeroPTR = numberOrZero("eventpvpchapterpoweredhero_ptr");
        boost.heroes = listOrEmpty("heroes");
        boost.items = listOrEmpty("items");
        boost.powers = listOrEmpty("powers");
    }
};

class ZNGEEventPVPAdapter : public IZNGEComponentAdapter<ZNGEEventPVPTemplate> {
public:
    void initModel(ZNGEEventPVPTemplate& event, const Json& element, const std::string&) const override {
        readEvent(event, element);
        event.requiredHerores = field::texts(element, "required_heroes");
        event.excludedHerores = field::texts(element, "excluded_heroes");
        event.poweredHeroes = ZNGEAdapterUtil::elementsWithAdapter(ZNGEPoweredHeroTemplateAdapter(),
                                                                   json::member(element, "powered_heroes"));
        // The key of a rewards entry is dropped, so a band is known by its point range and its
        // place in the vector, which follows the order entriesOf yields.
        for (const auto& [key, band] : entriesOf(json::member(element, "rewards")))
            event.pointsRewards.push_back(readPointsBand(band));
    }
};

class ZNGERankingTemplateAdapter : public IZNGEComponentAdapter<ZNGERankingTemplate> {
public:
    void initModel(ZNGERankingTemplate& ranking, const Json& element, const std::string&) const override {
        ranking.id = field::text(element, "key");
        ranking.sort = field::real(element, "sort");
        ranking.type = field::real(element, "type");
        for (const auto& [key, band] : entriesOf(json::member(element, "rewards")))
            ranking.rewards.push_back(readPositionsBand(band));
    }
};

} // namespace

void ZNGEEventsAdapter::initModel(ZNGEGameData& entity, const Json& data) const {
    entity.eventsTemplates =
        ZNGEAdapterUtil::dictionaryWithAdapter(ZNGEEventCampaignAdapter(_references), json::member(data, "events"));
    entity.eventspvpTemplates =
        ZNGEAdapterUtil::dictionaryWithAdapter(ZNGEEventPVPAdapter(), json::member(data, "eventspvp"));
}

void ZNGERankingsAdapter::initModel(ZNGEGameData& entity, const Json& data) const {
    // The whole document is the dictionary of rankings here, with no enclosing member to look up
    // first.
    entity.rankingsTemplates = ZNGEAdapterUtil::dictionaryWithAdapter(ZNGERankingTemplateAdapter(), data);
}

} // namespace velkaro
