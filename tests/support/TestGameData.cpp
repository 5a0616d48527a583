/*
 * Fills the game's model registry from configuration files, so that tests can use templates and
 * heroes without a server. Files are read from the content folder by key and language, gathered
 * into one object and handed to `loadGameData`, which registers new models and then initializes
 * them. Heroes are made from those templates, so the data must be loaded before `makeTestHero` is
 * called.
 */
#include "support/TestGameData.h"

#include "framework/zngameengine/globals/ZNGEGlobalData.h"
#include "framework/zngameengine/models/ZNGEModelContainer.h"
#include "framework/zngameengine/models/factory/ZNGEPowerFactory.h"
#include "game/models/KTEffectModel.h"
#include "game/models/KTGlobalModel.h"
#include "game/models/KTTemplateModel.h"
#include "game/models/adapters/KTGlobalModelAdapter.h"
#include "game/models/factory/KTHeroFactory.h"
#include "platform/core/Date.h"
#include "support/TestRuntime.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace velkaro {

namespace {

using Tags = ZNGEGlobalData;

// Lays the events end to end, going back in time by a week each. The first runs from one day ago
// to six days ahead, the second from eight days ago to one day ago, so each ends as the one before
// it in the list begins.
void dateEvents(Json& events) {
    double start = runtime().utcNow() - date::DAY;
    for (Json& event : events) {
        event["init_date"] = date::toIso(start);
        event["end_date"] = date::toIso(start + 7 * date::DAY);
        event["assets_version"] = "1.0.0";
        start -= 7 * date::DAY;
    }
}

} // namespace

Json shippedConfiguration(std::string_view fileKey, std::string_view language) {
    const auto path = contentFolder() / "host/config" / language / (std::string(fileKey) + ".json");
    std::ifstream stream(path);
    if (!stream)
        throw std::runtime_error(path.string() + " has not been baked");
    Json file = Json::parse(stream);
    // The dates are set at reading time from the runtime's clock, so the first event is running
    // whatever time the test has chosen.
    if (fileKey == Tags::APP_CONFIG_EVENTS_TAG)
        dateEvents(file["eventspvp"]);
    return file;
}

void loadShippedGameData(std::string_view language) {
    Json files;
    // Unlike `loadGameData`, which takes what it is given, this throws if one of the listed files
    // cannot be opened.
    for (const char* key : {Tags::APP_CONFIG_GAME_TAG, Tags::APP_CONFIG_CAMPAIGN_TAG, Tags::APP_CONFIG_HEROES_TAG,
                            Tags::APP_CONFIG_EVENTS_TAG, Tags::APP_CONFIG_RANKINGS_TAG,
                            Tags::APP_CONFIG_DAILY_REWARDS_TAG, Tags::APP_CONFIG_GAME_VARS_TAG})
        files[key] = shippedConfiguration(key, language);
    loadGameData(files);
}

void loadGameData(const Json& files) {
    auto& registry = ZNGEModelContainer::instance();
    registry.setModel(ZNGEModelContainerKeys::TEMPLATE_MODEL, make<KTTemplateModel>());
    registry.setModel(ZNGEModelContainerKeys::GLOBAL_MODEL, make<KTGlobalModel>());
    registry.setModel(ZNGEModelContainerKeys::HERO_FACTORY, make<KTHeroFactory>());
    registry.setModel(ZNGEModelContainerKeys::POWER_FACTORY, make<ZNGEPowerFactory>());
    registry.setModel(ZNGEModelContainerKeys::EFFECT_MODEL, make<KTEffectModel>());
    templatesModel().initialize(files);
    KTGlobalModelAdapter().initModel(globalModel(), json::member(files, Tags::APP_CONFIG_GAME_VARS_TAG));
}

Ref<ZNGEHeroVO> makeTestHero(std::string_view templateId, int level, int powerLevel) {
    auto hero = heroFactory().createFromTemplateWithAllPowers(templatesModel().getHeroTemplateByID(templateId),
                                                              json::null(), powerLevel);
    // Evolutions and level are set before the hit points are reset, so that the reset works on the
    // finished hero.
    hero->setNumEvolutions(hero->maxEvolutions());
    hero->setCurrentLevel(level);
    hero->resetHP();
    return hero;
}

} // namespace velkaro
