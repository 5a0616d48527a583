/*
 * Answers questions about the player's saved state: rewards by type, progress in events and
 * campaigns, balances, free places and tired heroes. Lookups go down the tree of records one level
 * at a time, and a missing record ends them with null or zero rather than an error. Progress
 * records are matched with the content's templates to tell where the player stands. Only the level
 * update changes anything: it rewrites the client data's level and, where needed, the saved
 * records of heroes that the content lacks.
 */
#include "framework/zngameengine/models/vo/ZNGESaveGameVO.h"

#include "framework/zngameengine/globals/ZNGEGlobalData.h"
#include "framework/zngameengine/models/ZNGETemplatesModel.h"
#include "platform/core/Text.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace velkaro {

IdList ZNGESaveGameVO::getRewardsIdByType(std::string_view type) const {
    IdList ids;
    for (const auto& reward : getRewardsByType(type))
        ids.push_back(reward->id);
    return ids;
}

RewardList ZNGESaveGameVO::getRewardsByType(std::string_view type) const {
    // The filter works on a copy of the list, so the savegame keeps all its rewards, while the
    // entries returned are the same shared objects.
    RewardList found = rewards;
    if (!type.empty())
        std::erase_if(found,
                      [&](const auto& reward) { return text::lowerCased(reward->type) != text::lowerCased(type); });
    return found;
}

RewardList ZNGESaveGameVO::getRewardsByTypeAndStageKey(std::string_view type, std::string_view stageKey) const {
    RewardList found = getRewardsByType(type);
    std::erase_if(found, [&](const auto& reward) { return reward->info.stageKey != stageKey; });
    return found;
}

Ref<ZNGEEventProgressVO> ZNGESaveGameVO::getEventProgressById(const std::optional<std::string>& eventId) const {
    if (!eventId)
        return nullptr;
    // Progress is stored under the ranking's key, not the event's id, so the template has to be
    // found first: among the PVP events, then among the campaign ones. An event that neither knows
    // has no progress.
    Ref<ZNGEEventTemplate> event = templatesModel().getEventPVPTemplateById(*eventId);
    if (!event)
        event = templatesModel().getEventCampaignTemplateById(*eventId);
    return event ? getEventProgressByRankingId(event->ranking) : nullptr;
}

Ref<ZNGEEventProgressVO> ZNGESaveGameVO::getEventProgressByRankingId(std::string_view rankingId) const {
    return firstWith(events, &ZNGEEventProgressVO::rankingKey, rankingId);
}

int ZNGESaveGameVO::getEventsProgression() const {
    int played = 0;
    for (const auto& event : events)
        played += event->numRivals > 0;
    return played;
}

Ref<ZNGECampaignDataProgressVO> ZNGESaveGameVO::getCampaignProgressById(std::string_view campaignId) const {
    return firstWith(campaigns, &ZNGECampaignDataProgressVO::id, campaignId);
}

Ref<ZNGEActProgressVO> ZNGESaveGameVO::getActProgressbyId(std::string_view campaignId, std::string_view actId) const {
    const auto campaign = getCampaignProgressById(campaignId);
    return campaign ? campaign->getActProgressByID(actId) : nullptr;
}

Ref<ZNGEChapterDataProgressVO> ZNGESaveGameVO::getChapterProgressById(std::string_view campaignId,
                                                                      std::string_view actId,
                                                                      std::string_view chapterId) const {
    const auto act = getActProgressbyId(campaignId, actId);
    return act ? act->getChapterProgressByID(chapterId) : nullptr;
}

int ZNGESaveGameVO::getNumCompletedChapter(std::string_view campaignId, std::string_view actId,
                                           std::string_view chapterId) const {
    const auto act = getActProgressbyId(campaignId, actId);
    return act ? act->getNumCompletedChapter(chapterId) : 0;
}

Ref<ZNGEActTemplate> ZNGESaveGameVO::getActualActByCampaignId(std::string_view campaignId) const {
    const auto progress = getCampaignProgressById(campaignId);
    const auto last = progress ? progress->getLastActProgress() : nullptr;
    if (!last)
        return nullptr;

    // Acts are played in order, so the records stand for the first of them.
    const auto& acts = progress->campaign->acts;
    const std::size_t started = progress->acts.size();
    // The act stays the same when nothing in it has been recorded or no further act exists. The
    // first test also protects the call to back() below.
    if (last->chapters.empty() || started >= acts.size() || acts.back()->id == last->id())
        return last->act;
    const auto& chapters = acts[started - 1]->chapters;
    // Only the last chapter's id is compared. With acts a1, a2, a3 and one act record, a1 is
    // finished once its last record is for a1's last chapter, and acts[1], which is a2, is
    // returned.
    const bool isFinished = !chapters.empty() && chapters.back()->id == last->chapters.back()->id();
    return isFinished ? acts[started] : last->act;
}

Ref<ZNGEChapterTemplate> ZNGESaveGameVO::getActualChapterByActId(std::string_view actId) const {
    for (const auto& campaign : campaigns) {
        const auto record = campaign->getActProgressByID(actId);
        if (!record)
            continue;
        // The number of records serves as the index of the next chapter: with 2 records in an act
        // of 5 chapters, chapters[2], the third, is returned. Once the records reach the act's
        // length, the last recorded chapter stands.
        if (record->chapters.size() < record->act->chapters.size())
            return record->act->chapters[record->chapters.size()];
        return record->chapters.empty() ? nullptr : record->chapters.back()->chapter;
    }
    return nullptr;
}

int ZNGESaveGameVO::getCampaignProgression() const {
    int won = 0;
    for (const auto& campaign : campaigns)
        for (const auto& act : campaign->acts)
            for (const auto& chapter : act->chapters)
                won += chapter->numCompleted > 0;
    return won;
}

std::optional<int> ZNGESaveGameVO::getCoins(std::string_view coinType) const {
    if (coinType == ZNGEGlobalData::BASIC_COIN_KEY)
        return basicCoins;
    if (coinType == ZNGEGlobalData::PREMIUM_COIN_KEY)
        return premiumCoins;
    return std::nullopt;
}

int ZNGESaveGameVO::getItemAmount(std::string_view itemID) const {
    const auto item = items.find(itemID);
    return item == items.end() ? -1 : item->second.numElems;
}

Ref<ZNGEPacketVO> ZNGESaveGameVO::getPacketByTemplateId(std::string_view templateId) const {
    return firstWith(packets, &ZNGEPacketVO::itemTemplateId, templateId);
}

int ZNGESaveGameVO::getAvailableSlots() const {
    const int taken = countOf(clientData->heroes);
    // Never negative, even when the squad holds more heroes than places: 10 slots and 7 heroes
    // give 3, while 10 slots and 12 heroes give 0.
    return std::max(slots, taken) - taken;
}

namespace {

/// The first of the records that the content cannot read with this hero id.
Json* unlistedRecordOf(ZNGEClientDataVO& client, std::string_view heroID) {
    if (!client.unlistedHeroes->is_array())
        return nullptr;
    for (Json& record : *client.unlistedHeroes)
        if (json::text(record, "id") == heroID)
            return &record;
    return nullptr;
}

} // namespace

void ZNGESaveGameVO::updateLevel() {
    ZNGEClientDataVO& client = *clientData;
    // The backend chooses rivals by this level, so a lineup hero whose template the content lacks counts at the level
    // saved with it.
    int sum = 0;
    int counted = 0;
    // These point into the client's own array, so that the share written below is kept in it. The
    // array must not grow or shrink before then.
    std::vector<Json*> withoutLevel;
    for (const std::string& id : client.selectedHeroesIds) {
        if (const auto hero = client.getHero(id))
            sum += hero->currentLevel();
        else if (Json* record = unlistedRecordOf(client, id)) {
            if (const auto level = json::integer(*record, "level"))
                sum += std::max(0, *level);
            else
                withoutLevel.push_back(record);
        } else
            continue;
        // Reached only for an id with a hero or a saved record. Other ids take the continue above,
        // and so do not pull the average down.
        ++counted;
    }
    // A lineup that names no hero at all tells nothing of the player's level: it stays as it was.
    if (counted == 0) {
        // An empty lineup does set the level to 0. Only a lineup whose ids match neither a hero
        // nor a record leaves it alone.
        if (client.selectedHeroesIds.empty())
            client.level = 0;
        return;
    }
    // A record saved before its hero's level was takes its share of what the player's level implies, and keeps it.
    if (!withoutLevel.empty()) {
        const int missing = countOf(withoutLevel);
        // Rounded up, so that the average does not fall below the old level. With level 10, 4
        // counted, a sum of 15 and 2 missing, 25 points remain: each record gets 13, the sum
        // becomes 41, and 41 / 4 is 10 again.
        const int share = (std::max(0, client.level * counted - sum) + missing - 1) / missing;
        for (Json* record : withoutLevel) {
            (*record)["level"] = share;
            sum += share;
        }
    }
    client.level = sum / counted;
}

Ref<ZNGEHeroVO> ZNGESaveGameVO::heroTired() const {
    for (const auto& hero : clientData->getSelectedHeroes())
        if (hero->currentHP() < hero->maxHP())
            return hero;
    return nullptr;
}

} // namespace velkaro
