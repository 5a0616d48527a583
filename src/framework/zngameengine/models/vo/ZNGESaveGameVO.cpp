#include "framework/zngameengine/models/vo/ZNGESaveGameVO.h"

#include "framework/zngameengine/globals/ZNGEGlobalData.h"
#include "framework/zngameengine/models/ZNGETemplatesModel.h"
#include "platform/core/Text.h"

#include <algorithm>

namespace velkaro {

IdList ZNGESaveGameVO::getRewardsIdByType(std::string_view type) const {
    IdList ids;
    for (const auto& reward : getRewardsByType(type))
        ids.push_back(reward->id);
    return ids;
}

RewardList ZNGESaveGameVO::getRewardsByType(std::string_view type) const {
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
    if (last->chapters.empty() || started >= acts.size() || acts.back()->id == last->id())
        return last->act;
    const auto& chapters = acts[started - 1]->chapters;
    const bool isFinished = !chapters.empty() && chapters.back()->id == last->chapters.back()->id();
    return isFinished ? acts[started] : last->act;
}

Ref<ZNGEChapterTemplate> ZNGESaveGameVO::getActualChapterByActId(std::string_view actId) const {
    for (const auto& campaign : campaigns) {
        const auto record = campaign->getActProgressByID(actId);
        if (!record)
            continue;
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
    return std::max(slots, taken) - taken;
}

void ZNGESaveGameVO::updateLevel() {
    const HeroList lineup = clientData->getSelectedHeroes();
    // A lineup that names heroes of whom none can be read, say of a template that the content lacks, tells nothing of
    // the player's level: the backend chooses rivals by it, so it stays as it was.
    if (lineup.empty() && !clientData->selectedHeroesIds.empty())
        return;
    int sum = 0;
    for (const auto& hero : lineup)
        sum += hero->currentLevel();
    clientData->level = lineup.empty() ? 0 : sum / countOf(lineup);
}

Ref<ZNGEHeroVO> ZNGESaveGameVO::heroTired() const {
    for (const auto& hero : clientData->getSelectedHeroes())
        if (hero->currentHP() < hero->maxHP())
            return hero;
    return nullptr;
}

} // namespace velkaro
