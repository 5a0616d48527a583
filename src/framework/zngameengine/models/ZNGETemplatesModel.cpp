/*
 * Turns parsed configuration files into one set of templates and answers lookups over it. A reader
 * is registered per file key during construction; `initialize` runs those whose key is present, in
 * registration order, and then a post-processing pass over the whole result. The readers that link
 * templates share `_referenceContainer`, so the registration order decides what a later file can
 * find there. Lookups work on `_gameData`, and those that build a list leave the stored
 * collections as they were.
 */
#include "framework/zngameengine/models/ZNGETemplatesModel.h"

#include "framework/zngameengine/globals/ZNGEGlobalData.h"
#include "framework/zngameengine/models/ZNGEModelContainer.h"
#include "framework/zngameengine/models/adapters/ZNGECampaignDataAdapter.h"
#include "framework/zngameengine/models/adapters/ZNGEDailyRewardAdapter.h"
#include "framework/zngameengine/models/adapters/ZNGEEventsAdapter.h"
#include "framework/zngameengine/models/adapters/ZNGEGameAdapter.h"
#include "framework/zngameengine/models/adapters/ZNGEHeroAdapter.h"
#include "framework/zngameengine/models/adapters/ZNGEPostAdapter.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/runtime/Runtime.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace velkaro {

namespace {

// Copies the `Ref`s in the map's own order, so a caller can sort or cut the list without touching
// the map. The entries still point to the shared templates, so a change to one of them shows
// everywhere.
template <class T> TemplateList<T> valuesOf(const TemplateMap<T>& map) {
    TemplateList<T> values;
    for (const auto& [id, value] : map)
        values.push_back(value);
    return values;
}

template <class T> std::vector<std::string> idsOf(const TemplateMap<T>& map) {
    std::vector<std::string> ids;
    for (const auto& [id, value] : map)
        ids.push_back(id);
    return ids;
}

// Takes the list by value, so a stored list such as `_gameData.sectionPacks` stays whole when it
// is passed in. `keeps` receives the template and not its `Ref`, which means the list must hold no
// empty entry.
template <class T, class Test> TemplateList<T> filtered(TemplateList<T> list, Test keeps) {
    std::erase_if(list, [&](const Ref<T>& entry) { return !keeps(*entry); });
    return list;
}

/// An unreadable date sorts last, since not-a-number has no order.
double sortable(double moment) {
    return std::isnan(moment) ? UNBOUNDED : moment;
}

ZNGERewardTemplate surpriseStep(int day) {
    ZNGERewardItemTemplate item;
    item.itemType = ZNGERewardItemTemplate::RANDOM_TYPE;
    item.amount = 1;
    return {day, {item}};
}

} // namespace

// `initializeAdapters` is virtual, so a derived class can register other readers. The same call
// from this class's constructor would run only the version below.
void ZNGETemplatesModel::construct() {
    Object::construct();
    initializeAdapters();
}

// The order of these calls is the reading order. The game file has to come before the campaign
// file, because a scene looks up its scene type at the moment it is read. Four of the readers keep
// a reference to `_referenceContainer`, so they must not outlive this model.
void ZNGETemplatesModel::initializeAdapters() {
    setAdapter(ZNGEGlobalData::APP_CONFIG_GAME_TAG, std::make_unique<ZNGEGameAdapter>(_referenceContainer));
    setAdapter(ZNGEGlobalData::APP_CONFIG_CAMPAIGN_TAG, std::make_unique<ZNGECampaignDataAdapter>(_referenceContainer));
    setAdapter(ZNGEGlobalData::APP_CONFIG_EVENTS_TAG, std::make_unique<ZNGEEventsAdapter>(_referenceContainer));
    setAdapter(ZNGEGlobalData::APP_CONFIG_RANKINGS_TAG, std::make_unique<ZNGERankingsAdapter>());
    setAdapter(ZNGEGlobalData::APP_CONFIG_HEROES_TAG, std::make_unique<ZNGEHeroAdapter>(_referenceContainer));
    setAdapter(ZNGEGlobalData::APP_CONFIG_DAILY_REWARDS_TAG, std::make_unique<ZNGEDailyRewardAdapter>());
}

// Called by each `initialize`, so a post adapter carries no state of its own from one load to the
// next. An override can put a different pass in its place.
std::unique_ptr<ZNGEPostAdapter> ZNGETemplatesModel::postAdapterFactory() {
    return std::make_unique<ZNGEPostAdapter>(_referenceContainer);
}

// The readers sit in a vector that is searched by key, because `initialize` depends on their order
// of registration. Replacing a reader destroys the former one and adding one may move the vector's
// storage, so this must not be called while `initialize` is walking it.
void ZNGETemplatesModel::setAdapter(const std::string& key, std::unique_ptr<FileAdapter> adapter) {
    const auto found = std::ranges::find_if(_adapterContainer, [&](const auto& pair) { return pair.first == key; });
    if (found == _adapterContainer.end())
        _adapterContainer.emplace_back(key, std::move(adapter));
    else
        found->second = std::move(adapter);
}

void ZNGETemplatesModel::initialize(const Json& gameData, bool initGameData) {
    if (initGameData)
        _gameData = {};
    // The walk follows the registered readers and not the members of `gameData`, so the order of
    // the input does not matter. A missing key is logged and skipped, which allows a load of only
    // some files. A reader that throws ends the walk, and the files after it stay unread.
    for (const auto& [key, adapter] : _adapterContainer) {
        if (json::has(gameData, key))
            adapter->initModel(_gameData, json::member(gameData, key));
        else
            log::debug("ZNGETemplateModel.initialize -> GameData sin {}", key);
    }
    // Covers everything loaded so far, also when this call only added one file to earlier data. It
    // is not reached when a reader throws.
    postAdapterFactory()->postProcess(_gameData);
    log::debug("ZNGETemplateModel.initialize -> Datos procesados");
}

Ref<ZNGETierTemplate> ZNGETemplatesModel::getTierTemplateByID(std::string_view id) const {
    return valueOrDefault(_gameData.heroTiers, id);
}

Ref<ZNGEHeroTemplate> ZNGETemplatesModel::getHeroTemplateByID(std::string_view id) const {
    return valueOrDefault(_gameData.heroTemplates, id);
}

TemplateList<ZNGEHeroTemplate> ZNGETemplatesModel::getHeroTemplatesByTierNum(int tierNum) const {
    return filtered(valuesOf(_gameData.heroTemplates), [&](const auto& hero) { return hero.tier->tier == tierNum; });
}

std::vector<std::string> ZNGETemplatesModel::getHeroesTemplatesIds() const {
    return idsOf(_gameData.heroTemplates);
}

Ref<ZNGEPowerTemplate> ZNGETemplatesModel::getPowerTeamplateByID(std::string_view id) const {
    return valueOrDefault(_gameData.powerTemplates, id);
}

TemplateList<ZNGEPowerTemplate>
ZNGETemplatesModel::getPowerTemplates(const std::optional<std::vector<std::string>>& powersIds) const {
    // No list at all keeps every power, whereas an empty list keeps none. The result follows the
    // map and not `powersIds`, so an unknown or repeated id in the request adds nothing.
    return filtered(valuesOf(_gameData.powerTemplates),
                    [&](const auto& power) { return !powersIds || std::ranges::count(*powersIds, power.id) > 0; });
}

Ref<ZNGEGemTemplate> ZNGETemplatesModel::getGemTemplateById(std::string_view id) const {
    return valueOrDefault(_gameData.gems, id);
}

std::vector<std::string> ZNGETemplatesModel::getGemsId() const {
    return idsOf(_gameData.gems);
}

TemplateList<ZNGECampaignTemplate> ZNGETemplatesModel::getCampaigns() const {
    auto campaigns = valuesOf(_gameData.campaignTemplates);
    // Ids are compared as lower-case text and not as numbers: "c9" comes before "c10" in this
    // descending order, because '9' is greater than '1'. Ids that differ only in case keep their
    // map order.
    std::ranges::stable_sort(campaigns, std::greater(),
                             [](const auto& campaign) { return text::lowerCased(campaign->id); });
    return campaigns;
}

Ref<ZNGECampaignTemplate> ZNGETemplatesModel::getCampaignById(std::string_view id) const {
    return valueOrDefault(_gameData.campaignTemplates, id);
}

Ref<ZNGEActTemplate> ZNGETemplatesModel::getActById(std::string_view campaignId, std::string_view id) const {
    // The first missing level ends the search with an empty `Ref`. `getCampaignChapterById` builds
    // on this, so its caller cannot tell a missing campaign from a missing act or chapter.
    const auto campaign = getCampaignById(campaignId);
    return campaign ? campaign->getActById(id) : nullptr;
}

Ref<ZNGEChapterTemplate> ZNGETemplatesModel::getCampaignChapterById(std::string_view campaignId, std::string_view actId,
                                                                    std::string_view id) const {
    const auto act = getActById(campaignId, actId);
    return act ? act->getChapterById(id) : nullptr;
}

Ref<ZNGEChapterTemplate> ZNGETemplatesModel::getEventChapterByid(std::string_view eventId, std::string_view id) const {
    // Only story events are searched, so the id of a PVP event throws as well. Once the event is
    // found, a missing chapter is not turned into an exception here.
    const auto event = getEventCampaignTemplateById(eventId);
    if (!event)
        throw std::invalid_argument("Buscando capítulo de un evento NO tipo Campaña");
    return event->getChapterById(id);
}

Ref<ZNGEChapterTemplate> ZNGETemplatesModel::getChapterById(std::string_view chapterId) const {
    return valueOrDefault(_gameData.chaptersTemplates, chapterId);
}

std::vector<std::string> ZNGETemplatesModel::getChaptersIds() const {
    return idsOf(_gameData.chaptersTemplates);
}

TemplateList<ZNGEEventTemplate> ZNGETemplatesModel::getEvents() const {
    // Story events go in before PVP events. The sort below is stable, so a story event stays ahead
    // of a PVP event with the same dates.
    TemplateList<ZNGEEventTemplate> events;
    std::ranges::copy(valuesOf(_gameData.eventsTemplates), std::back_inserter(events));
    std::ranges::copy(getEventsPVP(), std::back_inserter(events));

    // The time is taken once, when the projection is created, so all events are judged against the
    // same moment during the sort.
    std::ranges::stable_sort(events, {}, [now = runtime().utcNow()](const auto& event) {
        // The negated test also catches an unreadable end date, since every comparison with
        // not-a-number is false. False sorts before true, so running and future events lead. With
        // `now` at 100, events of 20 to 80, 90 to 150 and 50 to 200 come out as 50 to 200, 90 to
        // 150, 20 to 80.
        const bool hasEnded = std::isnan(event->initDate) || !(event->endDate >= now);
        return std::tuple(hasEnded, sortable(event->initDate), sortable(event->endDate));
    });
    return events;
}

TemplateList<ZNGEEventPVPTemplate> ZNGETemplatesModel::getEventsPVP() const {
    return valuesOf(_gameData.eventspvpTemplates);
}

Ref<ZNGEEventPVPTemplate> ZNGETemplatesModel::getEventPVPTemplateById(std::string_view id) const {
    return valueOrDefault(_gameData.eventspvpTemplates, id);
}

// The map is keyed by event id, so a ranking has to be searched for among the values.
Ref<ZNGEEventPVPTemplate> ZNGETemplatesModel::getEventPVPTemplateByRankingId(std::string_view id) const {
    return firstWith(getEventsPVP(), &ZNGEEventTemplate::ranking, id);
}

Ref<ZNGEEventCampaignTemplate> ZNGETemplatesModel::getEventCampaignTemplateById(std::string_view id) const {
    return valueOrDefault(_gameData.eventsTemplates, id);
}

Ref<ZNGEEventCampaignTemplate> ZNGETemplatesModel::getEventCampaignTemplateByRankingId(std::string_view id) const {
    return firstWith(valuesOf(_gameData.eventsTemplates), &ZNGEEventTemplate::ranking, id);
}

TemplateList<ZNGERankingTemplate> ZNGETemplatesModel::getRankings() const {
    return valuesOf(_gameData.rankingsTemplates);
}

Ref<ZNGERankingTemplate> ZNGETemplatesModel::getRankingById(std::string_view id) const {
    return valueOrDefault(_gameData.rankingsTemplates, id);
}

void ZNGETemplatesModel::sortInAppsByAmount() {
    // Reorders the stored list itself, so a reference taken earlier from `getInApps` sees the new
    // order too. Products of equal amount keep their relative order. A load that starts afresh
    // discards the list, and the order must then be asked for again.
    std::ranges::stable_sort(_gameData.inapps, {}, [](const auto& product) { return product->amount; });
}

Ref<ZNGEInAppTemplate> ZNGETemplatesModel::getInappBySku(std::string_view sku) const {
    return firstWith(_gameData.inapps, &ZNGEInAppTemplate::sku, sku);
}

Ref<ZNGEItemTemplate> ZNGETemplatesModel::getItemById(std::string_view id) const {
    return valueOrDefault(_gameData.items, id);
}

Ref<ZNGEPacketTemplate> ZNGETemplatesModel::getPacketById(std::string_view id) const {
    return valueOrDefault(_gameData.packets, id);
}

Ref<ZNGEPackTemplate> ZNGETemplatesModel::getPackById(std::string_view id) const {
    return valueOrDefault(_gameData.packs, id);
}

Ref<ZNGEPackTemplate> ZNGETemplatesModel::getPackByItemPack(std::string_view id) const {
    // The first match in map order wins when several packs hold the item. Each line of a pack must
    // have its item linked by the time this runs.
    for (const auto& [packId, pack] : _gameData.packs)
        if (std::ranges::any_of(pack->items, [&](const auto& line) { return line.item->id == id; }))
            return pack;
    return nullptr;
}

TemplateList<ZNGESectionPackTemplate> ZNGETemplatesModel::getSectionPacksByType(std::string_view type) const {
    return filtered(_gameData.sectionPacks, [&](const auto& section) { return section.type == type; });
}

Ref<ZNGESectionPackTemplate> ZNGETemplatesModel::getSectionPackByPackTemplateId(std::string_view packTemplateId) const {
    // A pack that is listed in several sections is attributed to the first of them in
    // `sectionPacks`.
    for (const auto& section : _gameData.sectionPacks)
        if (firstWith(section->packs, &ZNGEPackTemplate::id, packTemplateId))
            return section;
    return nullptr;
}

std::vector<ZNGERewardTemplate> ZNGETemplatesModel::getDailyRewards(int initPosition, int endPosition) const {
    std::vector<ZNGERewardTemplate> steps;
    // Several steps for one day are all kept. For days 3 to 6 with steps in the file for 4 and 6,
    // this copies 4 and 6, the loop appends surprise steps for 3 and 5, and the sort gives 3, 4,
    // 5, 6. A start after the end gives an empty list.
    std::ranges::copy_if(_gameData.dailyRewardsTemplates, std::back_inserter(steps),
                         [&](const auto& step) { return step.times >= initPosition && step.times <= endPosition; });
    for (int day = initPosition; day <= endPosition; ++day)
        if (std::ranges::count(steps, day, &ZNGERewardTemplate::times) == 0)
            steps.push_back(surpriseStep(day));
    // The surprise steps were appended behind the others, so the sort is what brings them to their
    // days.
    std::ranges::stable_sort(steps, {}, &ZNGERewardTemplate::times);
    return steps;
}

ZNGETemplatesModel& templatesModel() {
    return registered<ZNGETemplatesModel>(ZNGEModelContainerKeys::TEMPLATE_MODEL);
}

} // namespace velkaro
