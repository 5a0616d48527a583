/*
 * Fills the soccer rules from the game variables after the base class has read the common ones.
 * Values are only copied here, and `KTModelLoader::checkGlobalModel` judges the areas and factors.
 */
#include "game/models/adapters/KTGlobalModelAdapter.h"

#include "framework/zngameengine/models/adapters/FileValues.h"
#include "game/models/KTGlobalModel.h"

namespace velkaro {

void KTGlobalModelAdapter::initModel(ZNGEGlobalModel& entity, const Json& data) const {
    ZNGEGlobalModelAdapter::initModel(entity, data);

    auto& model = dynamic_cast<KTGlobalModel&>(entity);
    model.turnsPerMatch = field::integer(data, "turnsPerMatch");
    model.fieldPoints = field::integer(data, "fieldPoints");
    model.numFieldAreas = field::integer(data, "numFieldAreas");
    model.resistanceLossPerAction = field::integer(data, "resistanceLossPerAction");
    model.minPointsToScore = field::integer(data, "minPointsToScore");
    model.minPointsToLosePossession = field::integer(data, "minPointsToLosePossession");
    model.moveFactors = json::member(data, "moveFactors");
    model.moveTextsTypes = json::member(data, "moveTextsTypes");
    // Replaces the texts of each type found in the data. Types that are already in the model but
    // not in the data stay.
    for (const auto& [type, texts] : json::members(json::member(data, "moveTexts")))
        model.moveTexts[type] = json::texts(texts);
    // This field is inherited from the engine's model.
    model.rateAppConfig = json::member(data, "rateAppConfig");
}

} // namespace velkaro
