/*
 * Leads a new player from an empty save to a lineup, and reads this game's additions out of saved
 * data. The first run is a chain of callbacks: the base class sets up the save, the default
 * rewards are consumed, the pending heroes are recruited, and the first of them are selected. A
 * failed step ends the chain in the error callback. The readers of saved data extend those of the
 * base class.
 */
#include "game/models/KTSavegameModel.h"

#include "framework/server/UnfinishedCalls.h"
#include "framework/zngameengine/managers/ZNGEGameManager.h"
#include "framework/zngameengine/models/ZNGETemplatesModel.h"
#include "framework/zngameengine/services/ZNGETimingService.h"
#include "framework/zngameengine/utils/ReflectionUtil.h"
#include "game/globals/KTConstants.h"
#include "game/models/vo/KTCurrentMatch.h"

namespace velkaro {

namespace {

// An id without a template adds nothing. The pending hero is created with the current service
// time.
void addToReserve(std::string_view templateId) {
    if (const auto heroTemplate = templatesModel().getHeroTemplateByID(templateId))
        currentClientData().pendingHeroes.push_back(make<ZNGEPendingHeroVO>(heroTemplate, timingService().getTime()));
}

void addEveryHeroToReserve(int copies) {
    for (const std::string& templateId : templatesModel().getHeroesTemplatesIds())
        for (int copy = 0; copy < copies; ++copy)
            addToReserve(templateId);
}

void formFirstLineup(Callback<> onComplete, Callback<> onError) {
    IdList lineup = currentClientData().heroesId();
    if (lineup.empty())
        return onComplete();
    // Keeps the first heroes up to the maximum. Without the `min`, a squad smaller than the
    // maximum would be padded with empty ids.
    lineup.resize(std::min(countOf(lineup), ZNGEGlobalData::MAX_SELECTED_HEROES));
    gameManager().setSelectedHeroes(lineup, onComplete, onError, false);
}

// The ids to recruit are listed before the unlocked reserve is added, so those extra heroes stay
// pending and don't join the squad.
void formFirstSquad(Callback<> onComplete, Callback<> onError) {
    const auto onRecruited = [onComplete, onError] {
        if (KTConstants::allReserveHeroesUnlocked())
            addEveryHeroToReserve(1);
        formFirstLineup(onComplete, onError);
    };
    // A first run that is taken up again days later may find heroes who have expired meanwhile.
    IdList recruits = currentClientData().pendingHeroesId();
    std::erase_if(recruits, [](const std::string& id) { return gameManager().checkPendingHeroExpired(id); });
    gameManager().addHeroesToTemplate(recruits, onRecruited, onError, false);
}

// Data that is no JSON object gives no record at all, so a missing division is not mistaken for
// one with default values.
template <class T> std::optional<T> readRecord(const Json& data) {
    if (!json::isObject(data))
        return std::nullopt;
    T record;
    ReflectionUtil().initEntityByReflection(record, data);
    return record;
}

} // namespace

void KTSavegameModel::initializeSavegame(Callback<> onCompleteCallback, Callback<> onErrorCallback) {
    const auto onRewarded = [=] { formFirstSquad(onCompleteCallback, onErrorCallback); };
    // These copies must be in the reserve before `formFirstSquad` lists the pending heroes,
    // because that is how they get into the squad.
    const auto onInitialized = [=] {
        if (KTConstants::allHeroesUnlocked())
            addEveryHeroToReserve(2);
        gameManager().consumeCurrentRewardsByType(ZNGERewardsVO::DEFAULT_TYPE, onRewarded, onErrorCallback);
    };
    ZNGESavegameModel::initializeSavegame(onInitialized, onErrorCallback);
}

// Squad, reserve and default rewards must all be empty before a hero is given here. Any one of
// them that is left hands the recovery to the base class, so that the starting hero does not come
// twice.
bool KTSavegameModel::recoverFirstRun() {
    const ZNGEClientDataVO& client = *currentSaveGame->clientData;
    if (!client.heroes.empty() || client.hasPendingHeroes() ||
        !currentSaveGame->getRewardsByType(ZNGERewardsVO::DEFAULT_TYPE).empty())
        return ZNGESavegameModel::recoverFirstRun();

    // The backend consumed the starting reward, but its reply never came. The first run then gives its hero again,
    // and nothing else of it is left to complete.
    UnfinishedCalls::closeAll(currentSaveGame->id);
    addToReserve(KTConstants::DUMO_TEMPLATE_ID);
    return true;
}

Ref<ZNGESaveGameVO> KTSavegameModel::getSavegameFromObjectData(const Json& data) const {
    // The cast relies on `savegameFactory` making a `KTSavegameVO`.
    const auto savegame = ZNGESavegameModel::getSavegameFromObjectData(data).as<KTSavegameVO>();
    const Json& divisions = json::member(data, "divisions");
    savegame->actualDivision = readRecord<KTDivisionVO>(json::member(divisions, "actualDivision"));
    savegame->divisionProgressVO = readRecord<KTDisivisionProgressVO>(json::member(divisions, "progres"));
    return savegame;
}

Ref<ZNGECurrentMatch> KTSavegameModel::getCurrentMatchFromObjectData(const Json& data) const {
    const auto match = make<KTCurrentMatch>();
    fillCurrentMatch(*match, data);
    return match;
}

KTClientDataVO& ktClientData() {
    return dynamic_cast<KTClientDataVO&>(currentClientData());
}

} // namespace velkaro
