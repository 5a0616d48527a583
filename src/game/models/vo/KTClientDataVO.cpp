/*
 * Answers what the player's data allows or still lacks, by comparing the squad in `heroes` with
 * the reserve in `pendingHeroes` by template id. The notice about events is remembered apart from
 * the savegame, in a ShareObjectStorage record.
 */
#include "game/models/vo/KTClientDataVO.h"

#include "framework/zngameengine/globals/ZNGEGlobalData.h"
#include "game/globals/KTConstants.h"
#include "library/utils/ShareObjectStorage.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace velkaro {

namespace {

constexpr const char* EVENTS_WARNING_RECORD = "eventsEnabledWarning";
constexpr const char* SHOWN = "shown";

} // namespace

bool KTClientDataVO::isTutorialFinished(std::string_view tutoriaKey) const {
    // With tutorials disabled every key counts as finished, whatever the savegame holds.
    return KTConstants::tutorialsDisabled() || ZNGEClientDataVO::isTutorialFinished(tutoriaKey);
}

bool KTClientDataVO::hasPendingHeroesToAdd() const {
    // One reserve copy whose template is not in the squad is enough; an empty reserve gives false.
    return std::ranges::any_of(pendingHeroes,
                               [this](const auto& copy) { return !getHeroByTemplateId(copy->heroTemplateID()); });
}

bool KTClientDataVO::hasHeroPendingUpgrade() const {
    return std::ranges::any_of(heroes,
                               [this](const auto& hero) { return isPendingHeroByTemplateID(hero->templateID()); });
}

bool KTClientDataVO::hasHeroPendingEvolve() const {
    return std::ranges::any_of(heroes, [this](const auto& hero) {
        return hero->canEvolve() && isPendingHeroByTemplateID(hero->templateID());
    });
}

bool KTClientDataVO::shouldShowEventsEnabledWarning() const {
    // The record is read only when the lineup is full. Until eventsEnabledWarningShowed writes it,
    // this keeps returning true.
    return countOf(selectedHeroesIds) >= ZNGEGlobalData::MAX_SELECTED_HEROES &&
           json::text(ShareObjectStorage(EVENTS_WARNING_RECORD).getObject()) != SHOWN;
}

void KTClientDataVO::eventsEnabledWarningShowed() const {
    ShareObjectStorage(EVENTS_WARNING_RECORD).updateObject(SHOWN);
}

} // namespace velkaro
