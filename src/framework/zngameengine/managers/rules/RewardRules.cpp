/*
 * Hands out rewards, opens hero packets and buys packs. Each of these opens a note, asks the
 * backend, and finishes in the success callback, where the result is saved and the statistics are
 * told what was received. Heroes won this way go to the reserve, not to the squad. Coins and items
 * are not credited by this code, which only reports them. It also works out which pack sells the
 * next hero slot.
 */
#include "framework/server/ZNGEGameService.h"
#include "framework/server/ZNGENubrix.h"
#include "framework/server/ZNGEPurchaseService.h"
#include "framework/zngameengine/managers/ZNGEGameManager.h"
#include "framework/zngameengine/models/ZNGESavegameModel.h"
#include "framework/zngameengine/models/ZNGETemplatesModel.h"
#include "framework/zngameengine/models/stats/ZNGEStatsManager.h"
#include "framework/zngameengine/services/ZNGETimingService.h"
#include "library/nubrix/ErrorCode.h"
#include "library/nubrix/services/Savegame.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace velkaro {

namespace {

// Lines that are packets are left out, so only plain items count as received. A cost in the basic
// coin is reported as soft coins, and one in any other coin as hard coins.
void reportPurchase(const Ref<ZNGEPackTemplate>& pack) {
    const std::string reason = ZNGEStatsManager::REASON_BUY_PACK;
    for (const ZNGEItemPackTemplate& line : pack->items)
        if (!line.isPacket)
            statsManager().receiveItem(line.item->id, line.amount, reason + ":" + pack->id, pack);
    if (pack->typeCoin == ZNGEGlobalData::BASIC_COIN_KEY)
        statsManager().useSoftCoin(pack->cost, reason, pack->id, pack);
    else
        statsManager().useHardCoin(pack->cost, reason, pack->id, pack);
}

} // namespace

void ZNGEGameManager::consumeRewards(const IdList& rewardsId, Callback<> onSuccess, ErrorCallback onError,
                                     const std::string& reason) {
    consumeRewardsWithHeroesOrShips(rewardsId, onSuccess, onError, &ZNGEGameManager::consumeRewardHeroById, reason);
}

void ZNGEGameManager::consumeCurrentRewards(Callback<> onSuccess, ErrorCallback onError) {
    consumeRewards(currentSavegame().rewardsId(), onSuccess, onError);
}

void ZNGEGameManager::consumeCurrentRewardsByType(std::string_view type, Callback<> onSuccess, ErrorCallback onError,
                                                  const std::string& reason) {
    consumeRewards(currentSavegame().getRewardsIdByType(type), onSuccess, onError, reason);
}

// Shared by the reward methods above, with consumeHero deciding where a won hero is put. An empty
// id list succeeds without a call.
void ZNGEGameManager::consumeRewardsWithHeroesOrShips(const IdList& rewardsId, Callback<> onSuccess,
                                                      ErrorCallback onError, ConsumeHero consumeHero,
                                                      const std::string& reason) {
    if (rewardsId.empty())
        return onSuccess();
    // Works on a copy, which the callback keeps, so the rewards are still known there whatever
    // happens to the savegame's list. Ids not found in it are still sent to the backend.
    RewardList rewards = currentSavegame().rewards;
    std::erase_if(rewards, [&](const auto& reward) { return std::ranges::count(rewardsId, reward->id) == 0; });
    IdList heroes;
    // The note lists a hero once per copy: a key h1 with numElems 2 gives h1 twice. A negative
    // count is raised to 0, since insert would take it as a huge number.
    for (const auto& reward : rewards)
        for (const ZNGERewardItemVO& hero : reward->heroes())
            heroes.insert(heroes.end(), std::max(hero.numElems, 0), hero.key);
    const std::string requestId = openCall("consumeRewards " + text::join(rewardsId, " "), UnfinishedCalls::SAVEGAMES,
                                           "consumeRewards", {{"pendingHeroes", heroes}});

    const auto onConsumed = [=, self = Ref(this)](const Response& response) {
        const bool heldHeroes = self->grantRewards(rewards, consumeHero, reason);
        // Heroes were added locally, so that state has to be saved. A boolean payload brings no
        // savegame to take over, so it is handled in the same way.
        if (heldHeroes || json::boolean(response.payload()).has_value())
            return self->saveCompleted(requestId, onSuccess, onError);
        // Here nothing was added locally, so the savegame in the reply can take the place of the
        // local one.
        savegameModel().updateSavegameFromResponse(response, onSuccess, serviceError(onError));
        UnfinishedCalls::close(requestId);
    };
    nubrix().savegame().consumeRewards(currentSavegame().id, rewardsId, onConsumed, serviceError(onError), requestId);
}

// Puts the heroes of the rewards in place and tells the caller whether there were any. Coins and
// items only go to the statistics, and these are skipped when the reason is empty.
bool ZNGEGameManager::grantRewards(const RewardList& rewards, ConsumeHero consumeHero, const std::string& reason) {
    if (!reason.empty())
        for (const auto& reward : rewards)
            for (const ZNGERewardItemVO& item : reward->rewardItems())
                registerEventReward(item, reward, reason);

    bool heldHeroes = false;
    for (const auto& reward : rewards) {
        for (const ZNGERewardItemVO& hero : reward->heroes()) {
            // Set for each hero entry, even one with numElems 0, so the result says that heroes
            // were listed, not how many were added.
            heldHeroes = true;
            for (int copy = 0; copy < hero.numElems; ++copy)
                (this->*consumeHero)(templatesModel(), timingService(), hero.key, currentClientData());
        }
    }
    return heldHeroes;
}

// Adds one copy to the reserve, stamped with the present time. A template id that is not known
// adds nothing.
void ZNGEGameManager::consumeRewardHeroById(const ZNGETemplatesModel& templateModel,
                                            const ZNGETimingService& timingService, const std::string& templateId,
                                            ZNGEClientDataVO& clientData) {
    if (const auto heroTemplate = templateModel.getHeroTemplateByID(templateId))
        clientData.pendingHeroes.push_back(make<ZNGEPendingHeroVO>(heroTemplate, timingService.getTime()));
}

// Reports one item under the statistic that fits its type. Coins are split by key: the premium
// coin counts as hard, any other as soft. An item of another type is not reported as received.
void ZNGEGameManager::registerEventReward(const ZNGERewardItemVO& item, const Ref<ZNGERewardsVO>& reward,
                                          const std::string& reason) {
    const std::string text = reason + ":" + reward->info.toString();
    if (item.type == ZNGERewardItemVO::TYPE_ITEMS)
        statsManager().receiveItem(item.key, item.numElems, text, reward);
    else if (item.type == ZNGERewardItemVO::TYPE_COINS && item.key == ZNGEGlobalData::PREMIUM_COIN_KEY)
        statsManager().receiveHardCoin(item.numElems, text, reward);
    else if (item.type == ZNGERewardItemVO::TYPE_COINS)
        statsManager().receiveSoftCoin(item.numElems, text, reward);
    else if (item.type == ZNGERewardItemVO::TYPE_HEROES)
        statsManager().addCharacter(item.key, text, reward);

    // Comes on top of the report above and once per item, so a daily reward with three items is
    // registered three times.
    if (reward->type == ZNGERewardsVO::DAILY_TYPE)
        statsManager().dailyReward(reward->info.rewardDay, item.key);
}

// The heroes enter the reserve only after the backend has accepted the opening. A template listed
// twice in the packet gives two heroes.
void ZNGEGameManager::consumeHeroPacket(Ref<ZNGEPacketVO> pack, Callback<> onSuccess, ErrorCallback onError) {
    const std::string requestId = openCall("consumePacket " + pack->id, UnfinishedCalls::GAME, "consumePacket",
                                           {{"pendingHeroes", pack->heroesTemplateId}});
    const auto onOpened = [=, self = Ref(this)] {
        for (const std::string& templateId : pack->heroesTemplateId) {
            self->addPendingHeroToPendingsListInSavegame(templateId);
            self->addedPendingHeroFromPack(templateId, pack);
        }
        self->saveCompleted(requestId, onSuccess, onError);
    };
    nubrix().game().consumePacket({pack->id, currentSavegame().id, requestId}, onOpened, serviceError(onError));
}

// Does the same as consumeRewardHeroById with the manager's own models, but logs an unknown
// template id.
void ZNGEGameManager::addPendingHeroToPendingsListInSavegame(const std::string& templateHeroID) {
    if (const auto heroTemplate = templatesModel().getHeroTemplateByID(templateHeroID))
        currentClientData().pendingHeroes.push_back(make<ZNGEPendingHeroVO>(heroTemplate, timingService().getTime()));
    else
        log::debug("ERROR - ZNGEGameManager.addPendingHeroToPendingsListInSavegame(): bad template hero from ID: {}",
                   templateHeroID);
}

void ZNGEGameManager::addedPendingHeroFromPack(const std::string& heroTemplateId, const Ref<ZNGEPacketVO>& pack) {
    statsManager().addCharacter(heroTemplateId, ZNGEStatsManager::REASON_PACKET + (":" + pack->itemTemplateId), pack);
}

void ZNGEGameManager::purchasePacket(Ref<ZNGEPackTemplate> item, Callback<> onSuccess, ErrorCallback onError) {
    // Refuses only when the balance is known and too low: for a cost of 50, 49 coins are refused
    // and 50 pass. With no known balance the backend decides, whereas canPay in the hero rules
    // would refuse.
    if (const auto coins = currentSavegame().getCoins(item->typeCoin); coins && *coins < item->cost)
        return onError(NOT_ENOUGH_RESOURCES_ERROR);

    // The purchase is reported only after the save, so a failed one leaves no spending in the
    // statistics through this path.
    const auto onSaved = [item, onSuccess] {
        reportPurchase(item);
        onSuccess();
    };
    const std::string requestId = openCall("purchase " + item->id, UnfinishedCalls::PURCHASES, "purchase", {});
    const auto onBought = [=, self = Ref(this)] { self->saveCompleted(requestId, onSaved, onError); };
    const auto onRefused = [onError](const ErrorText& code) {
        // The backend can find too few coins even after the check above has passed. The caller
        // then gets the same error as from that check.
        onError(code == ErrorCode::NOT_COINS_ENOUGH ? NOT_ENOUGH_RESOURCES_ERROR : SERVICE_ERROR);
    };
    nubrix().purchases().purchasePacket({currentSavegame().id, item->id, requestId}, onBought, onRefused);
    // Runs as soon as the call has been sent, so it registers the attempt and not its success.
    statsManager().registerPurchasePacket(item, savegameModel().currentSaveGame);
}

void ZNGEGameManager::addHeroSpace(Callback<> onSuccess, ErrorCallback onError) {
    if (const auto pack = getCurrentSlotPack())
        purchasePacket(pack, onSuccess, onError);
    else
        onError(NOT_POSSIBLE_OPERATION_ERROR);
}

Ref<ZNGEPackTemplate> ZNGEGameManager::getCurrentSlotPack() const {
    return getCurrentSlotHeroOrShipPack(ZNGEGlobalData::SECTION_PACK_SLOT_KEY, ZNGEGlobalData::SLOT_KEY,
                                        currentSavegame().slots);
}

// Picks the pack that sells the next slot: the list is ordered by how many slots have been bought,
// and slots is the present total. Null means that none is on offer.
Ref<ZNGEPackTemplate> ZNGEGameManager::getCurrentSlotHeroOrShipPack(std::string_view sectionType,
                                                                    std::string_view slotKey, int slots) {
    const auto sections = templatesModel().getSectionPacksByType(sectionType);
    // With several sections only the first is used, and the others are merely logged.
    if (sections.size() > 1)
        log::debug("WARNING! ZNGEGameManager:getCurrentSlotPack -> varias sectionpacks de SLOTS, esto puede causar "
                   "incoherencias");
    // Also protects the clamp below, which needs at least one pack for its upper bound not to fall
    // under 0.
    if (sections.empty() || sections.front()->packs.empty())
        return nullptr;

    // The last price repeats for every further place.
    const auto& packs = sections.front()->packs;
    const auto configuration = templatesModel().getConfigurationTemplate();
    // Slots owned from the start do not count as bought. With 12 slots of which 10 were initial, 2
    // were bought and the third pack is next. With 15 and only three packs, 5 is cut to index 2.
    // Fewer slots than the initial number gives the first pack.
    const int bought = slots - (configuration ? configuration->getInitialNumItem(slotKey) : 0);
    return packs[std::clamp(bought, 0, countOf(packs) - 1)];
}

} // namespace velkaro
