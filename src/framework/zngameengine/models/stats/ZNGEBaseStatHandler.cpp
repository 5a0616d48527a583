/*
 * Gives the analytics handlers a common start-up and a common wording for a player's progress.
 * construct() makes the handler hold on to itself and then lets the subclass subscribe. Both
 * progress texts are built by furthestChapter() and differ only in separator and prefix, with one
 * fallback text when nothing has been won.
 */
#include "framework/zngameengine/models/stats/ZNGEBaseStatHandler.h"

#include "framework/zngameengine/models/ZNGEModelContainer.h"
#include "framework/zngameengine/models/ZNGESavegameModel.h"
#include "framework/zngameengine/utils/ZNGEPlatformUtils.h"

namespace velkaro {

namespace {

constexpr const char* NO_PROGRESS = "TUTORIAL";

/// The last act and its last chapter that have been won, with `separator` between them.
std::optional<std::string> furthestChapter(const ZNGESaveGameVO& savegame, const char* separator) {
    // Only the last campaign is looked at. No campaign, no act progress and an act without
    // chapters all end in the same empty result.
    const auto act = savegame.campaigns.empty() ? nullptr : savegame.campaigns.back()->getLastActProgress();
    if (!act || act->chapters.empty())
        return std::nullopt;
    return act->id() + separator + act->chapters.back()->id();
}

} // namespace

void ZNGEBaseStatHandler::construct() {
    Object::construct();
    keepUntilDisposed();
    // A virtual call, so the subclass's own subscriptions are made here, after the handler is
    // already being kept alive.
    initializeListeners();
}

std::string ZNGEBaseStatHandler::getVersionNumber() {
    return ZNGEPlatformUtils::appVersion();
}

std::string ZNGEBaseStatHandler::getProgessLevel(const ZNGESaveGameVO& savegame) {
    return furthestChapter(savegame, "_").value_or(NO_PROGRESS);
}

std::string ZNGEBaseStatHandler::getCampaignFullProgress(const ZNGESaveGameVO& savegame) {
    const auto chapter = furthestChapter(savegame, ":");
    return chapter ? "CAMPAIGN:" + *chapter : NO_PROGRESS;
}

Ref<ZNGESaveGameVO> ZNGEBaseStatHandler::findSavegame() {
    const auto model = findRegistered<ZNGESavegameModel>(ZNGEModelContainerKeys::SAVEGAME_MODEL);
    // Null has two sources: no registered model, or a model whose current savegame is not set.
    return model ? model->currentSaveGame : nullptr;
}

} // namespace velkaro
