/*
 * Plugs the footballer adapter into the template model and looks up the teams and lineups which
 * that adapter stores. Both lookups go through `findIn` and cast the plain object back to its own
 * type.
 */
#include "game/models/KTTemplateModel.h"

#include "framework/zngameengine/globals/ZNGEGlobalData.h"
#include "framework/zngameengine/models/ZNGEModelContainer.h"
#include "game/models/adapters/KTHeroAdapter.h"

namespace velkaro {

void KTTemplateModel::initializeAdapters() {
    // The base class goes first, so that nothing it sets under the heroes tag can replace this
    // adapter.
    ZNGETemplatesModel::initializeAdapters();
    setAdapter(ZNGEGlobalData::APP_CONFIG_HEROES_TAG, std::make_unique<KTHeroAdapter>(_referenceContainer));
}

Ref<KTTeamTemplate> KTTemplateModel::getTeamTemplateById(std::string_view id) const {
    return findIn(KTHeroAdapter::TEAMS, id).as<KTTeamTemplate>();
}

Ref<KTLineupTemplate> KTTemplateModel::getLineupById(std::string_view id) const {
    return findIn(KTHeroAdapter::LINEUPS, id).as<KTLineupTemplate>();
}

// A collection that has not been read gives null instead of an exception.
Ref<Object> KTTemplateModel::findIn(std::string_view collection, std::string_view id) const {
    const auto found = _gameData.gameCollections.find(collection);
    return found == _gameData.gameCollections.end() ? nullptr : valueOrDefault(found->second, id);
}

KTTemplateModel& ktTemplatesModel() {
    return registered<KTTemplateModel>(ZNGEModelContainerKeys::TEMPLATE_MODEL);
}

} // namespace velkaro
