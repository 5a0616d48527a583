#include "framework/server/UnfinishedCalls.h"
#include "framework/server/ZNGEGameService.h"
#include "framework/server/ZNGENubrix.h"
#include "framework/server/ZNGEPurchaseService.h"
#include "framework/zngameengine/managers/ZNGEGameManager.h"
#include "framework/zngameengine/models/ZNGESavegameModel.h"
#include "framework/zngameengine/models/ZNGETemplatesModel.h"
#include "framework/zngameengine/services/ZNGETimingService.h"
#include "library/nubrix/ErrorCode.h"
#include "library/nubrix/services/Savegame.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>

namespace velkaro {

namespace {

BaseService& serviceOf(const std::string& controller) {
    if (controller == UnfinishedCalls::PURCHASES)
        return nubrix().purchases();
    if (controller == UnfinishedCalls::SAVEGAMES)
        return nubrix().savegame();
    return nubrix().game();
}

/// The heroes that a packet or a reward gave, unless they are in the reserve already.
void addPendingHeroesOnce(const IdList& templateIds, double creationTime) {
    ZNGEClientDataVO& clientData = currentClientData();
    std::map<std::string, int> copies;
    for (const std::string& templateId : templateIds) {
        const auto heroTemplate = templatesModel().getHeroTemplateByID(templateId);
        if (!heroTemplate)
            continue;
        auto hero = make<ZNGEPendingHeroVO>(heroTemplate, creationTime);
        const auto present = std::ranges::count(clientData.pendingHeroes, hero->id(), &ZNGEPendingHeroVO::id);
        if (present < ++copies[hero->id()])
            clientData.pendingHeroes.push_back(std::move(hero));
    }
}

} // namespace

std::string ZNGEGameManager::openCall(const std::string& key, const std::string& controller, const std::string& action,
                                      Json completion) {
    completion["createdAt"] = timingService().getTime();
    // Had the backend applied the call, it raised the savegame beyond this revision, by which the backend knows
    // whether it still remembers the call.
    completion["basedOn"] = currentSavegame().revision;
    return UnfinishedCalls::open(key, currentSavegame().id, controller, action, completion);
}

void ZNGEGameManager::saveCompleted(const std::string& requestId, Callback<> onSuccess, ErrorCallback onError) {
    // The change is on the device once the save returns: only its upload is still under way.
    save(std::move(onSuccess), std::move(onError));
    UnfinishedCalls::close(requestId);
}

void ZNGEGameManager::settleUnfinishedCalls(Callback<> onSettled) {
    const auto savegame = savegameModel().currentSaveGame;
    if (!savegame)
        return onSettled();
    std::vector<UnfinishedCalls::Call> calls = UnfinishedCalls::of(savegame->id);
    std::erase_if(calls, &UnfinishedCalls::Call::isUnconfirmed);
    settleCalls(std::move(calls), {}, std::move(onSettled));
}

void ZNGEGameManager::settleCalls(std::vector<UnfinishedCalls::Call> calls, IdList completed, Callback<> onSettled) {
    if (calls.empty()) {
        if (completed.empty())
            return onSettled();
        save(onSettled, [onSettled](const ErrorText&) { onSettled(); });
        for (const std::string& requestId : completed)
            UnfinishedCalls::close(requestId);
        return;
    }
    const UnfinishedCalls::Call call = calls.front();
    calls.erase(calls.begin());
    const auto onAnswer = [=, self = Ref(this)](const Response& response) mutable {
        if (response.success) {
            self->completeCall(*call.completion);
            completed.push_back(call.requestId);
        } else if (response.errorCode == ErrorCode::NO_ID) {
            UnfinishedCalls::close(call.requestId);
        } else if (response.errorCode == ErrorCode::FORGOTTEN_REQUEST_ID) {
            // What the call would have brought may be on the backend or not: its note stays, so that the same
            // operation repeated is the same call, and the player is told.
            UnfinishedCalls::markUnconfirmed(call.requestId);
            self->_hasUnconfirmedCalls = true;
        }
        self->settleCalls(std::move(calls), std::move(completed), onSettled);
    };
    Json params{{"savegameId", call.savegameId}, {"requestId", call.requestId}, {"repeatOnly", true}};
    if (const auto basedOn = json::integer(*call.completion, "basedOn"))
        params["basedOn"] = *basedOn;
    serviceOf(call.controller).makeRequest(call.action, onAnswer, params);
}

void ZNGEGameManager::completeCall(const Json& completion) {
    const double createdAt = json::number(completion, "createdAt").value_or(timingService().getTime());
    addPendingHeroesOnce(json::texts(json::member(completion, "pendingHeroes")), createdAt);
    for (const std::string& id : json::texts(json::member(completion, "soldPendingHeroes")))
        removePendingHero(id);
    if (const auto sold = json::text(completion, "soldHero"))
        removeHero(*sold);

    const auto heroId = json::text(completion, "hero").value_or("");
    const auto hero = getHeroById(heroId);
    if (!hero)
        return;
    // What was paid for is added to what the hero holds now, which another device may have raised meanwhile. A note
    // kept from an earlier version of the game names the level or the evolutions reached instead.
    const auto gained = json::integer(completion, "gainedXP");
    const auto level = json::integer(completion, "level");
    if (gained || level) {
        if (gained)
            hero->setTotalXP(hero->totalXP() + *gained);
        else
            setHeroWithParams(heroId, {{"currentLevel", *level}});
        const int missingStamina = json::integer(completion, "missingStamina").value_or(0);
        setHeroWithParams(heroId, {{"currentHP", getHeroById(heroId)->maxHP() - missingStamina}});
    }
    if (const auto added = json::integer(completion, "addedEvolutions"))
        hero->setNumEvolutions(hero->numEvolutions() + *added);
    else if (const auto evolutions = json::integer(completion, "evolutions"))
        setHeroWithParams(heroId, {{"numEvolutions", *evolutions}});
    if (json::boolean(completion, "restored").value_or(false))
        hero->resetHP();
}

} // namespace velkaro
