/*
 * Gives typed access to the heroes, teams and lineups that `KTHeroAdapter` puts into the game
 * data.
 */
#pragma once

#include "framework/zngameengine/models/ZNGETemplatesModel.h"
#include "game/models/templates/KTHeroTemplate.h"

namespace velkaro {

/// Reads heroes as footballers, with their teams and field positions.
class KTTemplateModel : public ZNGETemplatesModel {
public:
    Ref<KTTeamTemplate> getTeamTemplateById(std::string_view id) const;
    Ref<KTLineupTemplate> getLineupById(std::string_view id) const;
    // Refers to the model's own map, so it must not outlive the model.
    const TemplateMap<ZNGEHeroTemplate>& getAllHeroesTemplates() const { return _gameData.heroTemplates; }

protected:
    void initializeAdapters() override;

private:
    // The result is untyped, and each caller must cast it to the type stored in that collection.
    Ref<Object> findIn(std::string_view collection, std::string_view id) const;
};

KTTemplateModel& ktTemplatesModel();

} // namespace velkaro
