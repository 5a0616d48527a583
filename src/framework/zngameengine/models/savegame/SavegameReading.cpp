/*
 * Turns the backend's JSON document into the savegame's value objects, one reader for each part,
 * all started from `getSavegameFromObjectData`. Most entries name a template of the content by id;
 * the reader looks it up and puts the template itself into the record, so the templates have to be
 * loaded before a savegame is read. Bad or absent values fall back to a default, and an unreadable
 * entry is skipped with the rest of its list kept. Hero and power entries that the content does
 * not know are carried along as raw JSON, for the writer to put back.
 */
#include "framework/zngameengine/globals/ZNGEGlobalData.h"
#include "framework/zngameengine/models/ZNGESavegameModel.h"
#include "framework/zngameengine/models/ZNGETemplatesModel.h"
#include "framework/zngameengine/models/factory/ZNGEHeroFactory.h"
#include "framework/zngameengine/models/factory/ZNGEPowerFactory.h"
#include "framework/zngameengine/utils/DateUtil.h"
#include "framework/zngameengine/utils/ReflectionUtil.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace velkaro {

namespace {

/// Counts may come as texts.
int integerValue(const Json& value) {
    // A text is tried first: "12" goes through `toNumber` and becomes 12. What is neither a text
    // nor an integer counts as 0.
    const auto text = json::text(value);
    return text ? toInt(toNumber(*text)) : json::integer(value).value_or(0);
}

int integerValue(const Json& object, std::string_view key) {
    return integerValue(json::member(object, key));
}

// A missing member and one of another type both give an empty text, so callers cannot tell the two
// apart.
std::string textOf(const Json& object, std::string_view key) {
    return json::text(object, key).value_or("");
}

auto objectsIn(const Json& list) {
    auto entries = json::elements(list);
    // Only the list of entries shrinks, not the document. The message comes once for the list,
    // however many entries were dropped.
    if (std::erase_if(entries, [](const Json& entry) { return !json::isObject(entry); }) > 0)
        log::debug("A list of the savegame holds something that is no object");
    return entries;
}

/// Whether an entry of the savegame is an object whose template was found.
template <class T> bool isReadable(const Ref<T>& found, const Json& entry, std::string_view kind, std::string_view id) {
    // The entry is tested as well as the template, because campaigns, acts and their chapters are
    // looked up by their key: the key may find a template while the value under it is null or a
    // plain number.
    const bool readable = found && json::isObject(entry);
    if (!readable)
        log::debug("Skipping the savegame's {} \"{}\"", kind, id);
    return readable;
}

ByKey<int> readCounters(const Json& object) {
    ByKey<int> counters;
    // A value that is no integer leaves no counter at all, rather than one of 0.
    for (const auto& [key, value] : json::members(object))
        if (const auto count = json::integer(value))
            counters[key] = *count;
    return counters;
}

// The template ids are taken as they come, without a lookup, so a packet stays in the savegame
// even when the content does not know its item.
Ref<ZNGEPacketVO> readPacket(const Json& entry) {
    auto packet = make<ZNGEPacketVO>();
    packet->id = textOf(entry, "_id");
    packet->itemTemplateId = textOf(entry, "key");
    packet->heroesTemplateId = json::texts(json::member(entry, "heroes"));
    packet->numElems = integerValue(entry, "numElems");
    return packet;
}

// Serves the acts of a campaign and the story events alike. `chapter` must not be null: both
// callers test it with `isReadable` first.
Ref<ZNGEChapterDataProgressVO> readChapter(Ref<ZNGEChapterTemplate> chapter, const Json& entry) {
    auto record = make<ZNGEChapterDataProgressVO>();
    record->chapter = std::move(chapter);
    record->numCompleted = integerValue(entry, "numCompleted");
    return record;
}

Ref<ZNGEActProgressVO> readAct(const Ref<ZNGEActTemplate>& act, const Json& chapters) {
    auto record = make<ZNGEActProgressVO>();
    record->act = act;
    for (const auto& [id, entry] : json::members(chapters))
        if (const auto chapter = act->getChapterById(id); isReadable(chapter, entry, "chapter", id))
            record->chapters.push_back(readChapter(chapter, entry));
    // The order of an object's members says nothing about the order of play, so the templates'
    // `order` decides: chapters read as 3, 1, 2 end as 1, 2, 3. The sort reads through `chapter`,
    // which is set in every record pushed above.
    std::ranges::stable_sort(record->chapters, {}, [](const auto& progress) { return progress->chapter->order; });
    return record;
}

// Works one level above `readAct` in the same way. An act whose template is found is recorded even
// when none of its chapters can be read, and its list is then empty.
Ref<ZNGECampaignDataProgressVO> readCampaign(const Ref<ZNGECampaignTemplate>& campaign, const Json& acts) {
    auto record = make<ZNGECampaignDataProgressVO>();
    record->campaign = campaign;
    for (const auto& [id, entry] : json::members(acts))
        if (const auto act = campaign->getActById(id); isReadable(act, entry, "act", id))
            record->acts.push_back(readAct(act, entry));
    std::ranges::stable_sort(record->acts, {}, [](const auto& progress) { return progress->act->order; });
    return record;
}

ZNGERewardItemInfoVO readRewardInfo(const Json& data) {
    ZNGERewardItemInfoVO info;
    // The reflection comes first, as the two event members are set by hand below and have to win
    // over what it may have put there.
    ReflectionUtil().initEntityByReflection(info, data);
    const Json& eventInfo = json::member(data, "eventInfo");
    const Json& eventRank = json::member(data, "eventRank");
    const bool isComplete = json::isTruthy(eventInfo) && json::isTruthy(eventRank);
    // The two event members count as a pair. When both are truthy, both stay as they are;
    // otherwise each stays only if it is itself a text or a number. An object in `eventInfo`
    // without an `eventRank` becomes null, while an `eventRank` of 3 without an `eventInfo` stays
    // 3.
    const auto kept = [&](const Json& value) -> const Json& {
        return isComplete || json::text(value) || json::number(value) ? value : json::null();
    };
    info.eventInfo = kept(eventInfo);
    info.eventRank = kept(eventRank);
    return info;
}

PendingHeroList readPendingHeroes(const Json& entries) {
    PendingHeroList pendingHeroes;
    for (const Json& entry : json::elements(entries)) {
        // The `id` of a reserve entry is that of its template, so several entries may share one.
        // Each becomes an object of its own, told apart by its creation date.
        const std::string id = textOf(entry, "id");
        if (const auto found = templatesModel().getHeroTemplateByID(id); isReadable(found, entry, "reserve hero", id))
            pendingHeroes.push_back(make<ZNGEPendingHeroVO>(found, json::number(entry, "creationDate").value_or(0)));
    }
    return pendingHeroes;
}

// The one test of whether the content knows a hero record. `getHeroesFromObjectData` and
// `unlistedHeroRecords` both rely on it, so a record that is an object lands in exactly one of
// their lists. Changing the test in one place only would lose heroes or write them twice.
Ref<ZNGEHeroTemplate> heroTemplateOf(const Json& record) {
    return json::isObject(record) ? templatesModel().getHeroTemplateByID(textOf(record, "templateId")) : nullptr;
}

/// The hero records that the content cannot read, as they are.
Json unlistedHeroRecords(const Json& heroes) {
    Json unlisted = Json::array();
    for (const Json& record : json::elements(heroes))
        if (json::isObject(record) && !heroTemplateOf(record))
            unlisted.push_back(record);
    return unlisted;
}

/// The power entries of a hero record that name none of its template's powers, as they are.
Json unlistedPowerEntries(const ZNGEHeroTemplate& heroTemplate, const Json& powers) {
    Json unlisted = Json::array();
    for (const Json& entry : json::elements(powers)) {
        // An entry without a `templateId` equals no power's id, so it is kept here too.
        const auto templateId = json::text(entry, "templateId");
        if (json::isObject(entry) && std::ranges::none_of(heroTemplate.powerTemplates,
                                                          [&](const auto& power) { return power->id == templateId; }))
            unlisted.push_back(entry);
    }
    return unlisted;
}

} // namespace

Ref<ZNGESaveGameVO> ZNGESavegameModel::getSavegameFromObjectData(const Json& data) const {
    auto savegame = savegameFactory();
    savegame->id = textOf(data, "_id");
    savegame->version = json::integer(data, "version").value_or(0);
    savegame->revision = json::integer(data, "__v").value_or(0);
    getCoinsFromObjectData(*savegame, json::member(data, "coins"));
    savegame->items = getItemsFromObjectData(json::member(data, "items"));
    // The slots are derived from the items, so this has to follow the line that reads them. A
    // negative amount counts as 0.
    savegame->slots = std::max(0, savegame->getItemAmount(ZNGEGlobalData::SLOT_KEY));

    for (const Json& entry : objectsIn(json::member(data, "packets")))
        savegame->packets.push_back(readPacket(entry));
    for (const auto& [id, entry] : json::members(json::member(data, "campaign")))
        if (const auto campaign = templatesModel().getCampaignById(id); isReadable(campaign, entry, "campaign", id))
            savegame->campaigns.push_back(readCampaign(campaign, entry));
    for (const auto& [rankingKey, entry] : json::members(json::member(data, "events")))
        if (json::isObject(entry))
            savegame->events.push_back(getEventFromObjectData(rankingKey, entry));
    savegame->rewards = getRewardsFromObjectData(json::member(data, "rewards"));
    savegame->clientData = getClientDataFromObjectData(json::member(data, "clientData"));

    const Json& daily = json::member(data, "dailyReward");
    const auto lastReward = json::integer(daily, "lastReward");
    const auto lastDate = json::text(daily, "lastDate");
    // Both values are needed, or no progress is set here. The test is for presence, not for truth:
    // a `lastReward` of 0 still counts.
    if (lastReward && lastDate) {
        const auto& progress = savegame->dailyRewardProgress = make<ZNGEDailyRewardProgressVO>();
        progress->lastReward = *lastReward;
        progress->setLastDate(DateUtil::isoToDate(*lastDate));
        progress->history = getRewardsFromObjectData(json::member(daily, "history"));
    }
    return savegame;
}

void ZNGESavegameModel::getCoinsFromObjectData(ZNGESaveGameVO& savegame, const Json& coins) const {
    if (!json::isObject(coins))
        log::debug("WARNING!!! NO SE HAN INICIADO LAS COINS");
    // Both amounts are set even when there are no coins in the document; they are then 0.
    savegame.basicCoins = integerValue(coins, ZNGEGlobalData::BASIC_COIN_KEY);
    savegame.premiumCoins = integerValue(coins, ZNGEGlobalData::PREMIUM_COIN_KEY);
}

ByKey<ZNGEItemVO> ZNGESavegameModel::getItemsFromObjectData(const Json& items) const {
    ByKey<ZNGEItemVO> owned;
    for (const auto& [key, count] : json::members(items)) {
        // An item needs a known template and a count that is a number or a text. A count of 0 is
        // kept as an owned entry, and a count of "5" is stored as 5.
        const auto item = templatesModel().getItemById(key);
        if (item && (json::number(count) || json::text(count)))
            owned[key] = {item, integerValue(count)};
        else
            log::debug("Skipping the savegame's item \"{}\"", key);
    }
    return owned;
}

Ref<ZNGEEventProgressVO> ZNGESavegameModel::getEventFromObjectData(const std::string& rankingKey,
                                                                   const Json& entry) const {
    auto record = make<ZNGEEventProgressVO>();
    record->rankingKey = rankingKey;
    // Not a number stands for a missing moment here, which keeps it apart from a stored 0.
    record->refreshRival = json::number(entry, "refreshRival").value_or(NOT_A_NUMBER);
    record->numRivals = json::integer(entry, "numRivals").value_or(0);
    record->rankingPoints = json::integer(entry, "rankingPoints").value_or(0);
    if (const Json& rival = json::member(entry, "rival"); json::isObject(rival))
        record->rival =
            createPVPRival(textOf(rival, "rivalUser"), textOf(rival, "rivalSavegameId"),
                           json::number(rival, "pointsToWin").value_or(NOT_A_NUMBER), json::member(rival, "rivals"));
    for (const auto& [points, granted] : json::members(json::member(entry, "rewards")))
        record->rewards[points] = granted;

    // The ranking id is tried as a story event first. Only a story event has chapters to read, so
    // any other returns early with what was looked up among the PVP templates.
    const auto story = templatesModel().getEventCampaignTemplateByRankingId(rankingKey);
    if (!story) {
        record->event = templatesModel().getEventPVPTemplateByRankingId(rankingKey);
        return record;
    }
    record->event = story;
    // Here the chapters are a list whose entries name their chapter, not an object keyed by id as
    // in an act. They stay in the order of that list.
    for (const Json& won : json::elements(entry, "chapters")) {
        const std::string id = textOf(won, "chapter");
        if (const auto chapter = story->getChapterById(id); isReadable(chapter, won, "chapter", id))
            record->chapters.push_back(readChapter(chapter, won));
    }
    return record;
}

ZNGERivalPVPEventVO ZNGESavegameModel::createPVPRival(std::string rivalUser, std::string rivalSavegameId,
                                                      double pointsToWin, const Json& rivals) const {
    ZNGERivalPVPEventVO rival{std::move(rivalUser), std::move(rivalSavegameId), pointsToWin,
                              getHeroesFromObjectData(rivals)};
    // The heroes come from the same reader as the squad, which gives them the stamina of their
    // records. The reset has to come after that reading, or the stored stamina would replace it.
    for (const auto& hero : rival.rivals)
        hero->resetHP();
    return rival;
}

Ref<ZNGERewardsVO> ZNGESavegameModel::getRewardFromObjectData(const Json& rewardData) const {
    auto reward = make<ZNGERewardsVO>();
    reward->id = textOf(rewardData, "_id");
    reward->type = textOf(rewardData, "type");
    reward->info = readRewardInfo(json::member(rewardData, "info"));
    // `elems` groups its lists by type: the key is the type of each element in the list below it,
    // and is passed on with the element.
    for (const auto& [type, elements] : json::members(json::member(rewardData, "elems")))
        for (const Json& element : objectsIn(elements))
            reward->addReward(
                {textOf(element, "_id"), type, textOf(element, "key"), integerValue(element, "numElems")});
    return reward;
}

// Reads the rewards of the savegame and the history of the daily reward, which have the same form.
RewardList ZNGESavegameModel::getRewardsFromObjectData(const Json& rewards) const {
    RewardList read;
    for (const Json& entry : objectsIn(rewards))
        read.push_back(getRewardFromObjectData(entry));
    return read;
}

Ref<ZNGEClientDataVO> ZNGESavegameModel::getClientDataFromObjectData(const Json& data) const {
    auto client = clientDataFactory();
    // Without an object the client part stays as the factory made it.
    if (!json::isObject(data))
        return client;

    // Once there is an object, an absent member reads as false or 0 and replaces what the factory
    // had set. `lastHealthUpdateTimestamp` is the exception, with `NEVER` as its value.
    const auto flag = [&](const char* key) { return json::boolean(data, key).value_or(false); };
    const auto number = [&](const char* key, double absent = 0) { return json::number(data, key).value_or(absent); };
    client->pendingHeroes = readPendingHeroes(json::member(data, "pendingHeroes"));
    client->selectedHeroesIds = json::texts(json::member(data, "selectedHeroes"));
    client->heroes = getHeroesFromObjectData(json::member(data, "heroes"));
    // Goes over the same list as the line above and takes the records that it skipped for want of
    // a template.
    client->unlistedHeroes = unlistedHeroRecords(json::member(data, "heroes"));
    client->achievements = getAchievementsFromObjectData(json::member(data, "achievements"));
    client->lastHealthUpdateTimestamp = number("lastHealthUpdateTimestamp", ZNGEClientDataVO::NEVER);
    client->lastDrinksUpdateTimestamp = number("lastDrinksUpdateTimestamp");
    client->musicEnabled = flag("musicEnabled");
    client->soundEnabled = flag("soundEnabled");
    client->notificationsEnabled = flag("notificationsEnabled");
    // Null is what the writer may leave for no match, and the factory's value then stays.
    if (const Json& match = json::member(data, "currentMatch"); json::isObject(match))
        client->currentMatch = getCurrentMatchFromObjectData(match);
    client->firstRun = flag("firstRun");
    client->alertsInitialized = flag("alertsInitialized");
    client->level = toInt(number("level"));
    client->version = toInt(number("version"));
    client->appVersion = json::text(data, "appVersion");
    client->resourceVersion = json::text(data, "resourceVersion");
    client->finishedTutorials = readCounters(json::member(data, "tutorialsFinished"));
    client->totalSpentHardCoin = number("totalSpentHardCoin");
    client->totalSpentSoftCoin = number("totalSpentSoftCoin");
    return client;
}

HeroList ZNGESavegameModel::getHeroesFromObjectData(const Json& heroes) const {
    HeroList read;
    for (const Json& record : json::elements(heroes)) {
        const std::string templateId = textOf(record, "templateId");
        const auto heroTemplate = heroTemplateOf(record);
        if (!isReadable(heroTemplate, record, "hero", templateId))
            continue;

        // The stamina is capped by the level, which the template caps only where it is shown and played: the
        // evolutions and experience are kept as stored, so that a template that allows less never lowers them.
        auto hero = heroFactory().createFromTemplate(heroTemplate);
        // A record without an id keeps the one that the factory gave the hero.
        hero->setId(json::text(record, "id").value_or(hero->id()));
        hero->restoreProgress(json::integer(record, "numEvolutions").value_or(1),
                              json::integer(record, "totalXP").value_or(0));
        // Has to follow `restoreProgress`: at the level of a hero just created, the cap could cut
        // the stored stamina, and `maxHP`, the value for a record without one, could be too low.
        hero->setCurrentHP(json::integer(record, "currentHP").value_or(hero->maxHP()));
        const Json& powers = json::member(record, "powers");
        // The template's list leads, not the record's, so the hero gets every power in the
        // template's order. With powers A, B and C and a record of C at 2, X at 4 and A at 1, the
        // hero gets A 1, B 0 and C 2, and X goes to the unlisted entries below.
        for (const auto& power : heroTemplate->powerTemplates) {
            const Json& entry = getPowerElem(*power, powers);
            hero->powers().push_back(powerFactory().createAtLevel(power, json::integer(entry, "level").value_or(0)));
        }
        hero->setUnlistedPowers(unlistedPowerEntries(*heroTemplate, powers));
        read.push_back(std::move(hero));
    }
    return read;
}

// The first entry of the power counts. The result refers into `powersElems`, or to the shared
// null, from which the caller reads level 0.
const Json& ZNGESavegameModel::getPowerElem(const ZNGEPowerTemplate& powerTemplate, const Json& powersElems) const {
    for (const Json& entry : json::elements(powersElems))
        if (json::text(entry, "templateId") == powerTemplate.id)
            return entry;
    return json::null();
}

ZNGEAchievementsVO ZNGESavegameModel::getAchievementsFromObjectData(const Json& achievementsData) const {
    return {readCounters(achievementsData)};
}

Ref<ZNGECurrentMatch> ZNGESavegameModel::getCurrentMatchFromObjectData(const Json& data) const {
    auto match = make<ZNGECurrentMatch>();
    fillCurrentMatch(*match, data);
    return match;
}

// `selectedHeroIds` is read by hand after the reflection, so that its list of texts is what the
// match ends up with.
void ZNGESavegameModel::fillCurrentMatch(ZNGECurrentMatch& match, const Json& data) {
    ReflectionUtil().initEntityByReflection(match, data, true);
    match.selectedHeroIds = json::texts(json::member(data, "selectedHeroIds"));
}

} // namespace velkaro
