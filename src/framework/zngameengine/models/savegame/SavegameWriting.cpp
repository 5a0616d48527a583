/*
 * Builds the JSON of the client part from the savegame's objects, the counterpart of
 * `getClientDataFromObjectData`. Coins, items and the other parts that the backend keeps are not
 * written here. Entries that the reader could not match to a template go back in as they came,
 * behind those that it could.
 */
#include "framework/zngameengine/models/ZNGESavegameModel.h"
#include "framework/zngameengine/utils/ReflectionUtil.h"

#include <nlohmann/json.hpp>

namespace velkaro {

Json ZNGESavegameModel::getObjectDataFomSavegame(const ZNGESaveGameVO& savegame) const {
    const ZNGEClientDataVO& client = *savegame.clientData;
    // The lists start as empty arrays, so a player without heroes writes an empty list and not
    // null, which `isSoundClientData` would refuse.
    Json data = {
        {"pendingHeroes", Json::array()},
        {"selectedHeroes", client.selectedHeroesIds},
        {"heroes", Json::array()},
        {"rivalsPVPEvents", Json::object()},
        {"achievements", client.achievements.data},
        {"lastHealthUpdateTimestamp", client.lastHealthUpdateTimestamp},
        {"lastDrinksUpdateTimestamp", client.lastDrinksUpdateTimestamp},
        {"musicEnabled", client.musicEnabled},
        {"soundEnabled", client.soundEnabled},
        {"notificationsEnabled", client.notificationsEnabled},
        {"currentMatch", getObjectDataFromCurrentMatch(client.currentMatch)},
        {"firstRun", client.firstRun},
        {"alertsInitialized", client.alertsInitialized},
        {"level", client.level},
        {"version", client.version},
        {"appVersion", json::fromText(client.appVersion)},
        {"resourceVersion", json::fromText(client.resourceVersion)},
        {"tutorialsFinished", client.finishedTutorials},
        {"totalSpentHardCoin", client.totalSpentHardCoin},
        {"totalSpentSoftCoin", client.totalSpentSoftCoin},
    };
    for (const auto& hero : client.heroes)
        data["heroes"].push_back(getObjectDataFromHero(*hero));
    for (const Json& unlisted : json::elements(*client.unlistedHeroes))
        data["heroes"].push_back(unlisted);
    for (const auto& pending : client.pendingHeroes)
        data["pendingHeroes"].push_back({{"id", pending->heroTemplateID()}, {"creationDate", pending->creationTime()}});
    // Comes last, so that it works on the finished client part.
    addCustomParamsIntoClientDataResult(savegame, data);
    return {{"clientData", std::move(data)}};
}

Json ZNGESavegameModel::getObjectDataFromHero(ZNGEHeroVO& hero) const {
    // The reflection gives the base record, and the lines below set their members over it.
    Json record = ReflectionUtil().getObjectFromEntity(hero);
    record["templateId"] = hero.templateID();
    record["currentHP"] = hero.currentHP();
    record["totalXP"] = hero.storedTotalXP();
    // Read by nobody while the template is known; kept for the player's level should a content update lose it.
    record["level"] = hero.currentLevel();
    record["powers"] = Json::array();
    for (const auto& power : hero.powers())
        record["powers"].push_back({{"templateId", power->templateID()}, {"level", power->level()}});
    // Without these, a power missing from the current template would lose its level at the next
    // save.
    for (const Json& unlisted : json::elements(hero.unlistedPowers()))
        record["powers"].push_back(unlisted);
    return record;
}

Json ZNGESavegameModel::getObjectDataFromCurrentMatch(const Ref<ZNGECurrentMatch>& match) const {
    Json record = ReflectionUtil().getObjectFromEntity(match);
    // Only the top-level members are changed. A record that is null has nothing to loop over and
    // stays null, which the shape check accepts for `currentMatch`.
    for (Json& value : record)
        if (json::text(value) == "")
            value = nullptr;
    return record;
}

} // namespace velkaro
