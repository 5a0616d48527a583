/*
 * Fits the engine's loading steps to this game: its addresses and paths, its model for the game
 * variables and the adapter that fills that model. `getGlobalModel` and `getGlobalModelAdapter`
 * belong together, since the adapter casts the model to `KTGlobalModel`. `checkGlobalModel` then
 * turns away a file whose rules could not be played.
 */
#include "game/models/KTModelLoader.h"

#include "framework/zngameengine/assets/ZNGEAssetsData.h"
#include "framework/zngameengine/assets/ZNGECustomAssetManager.h"
#include "framework/zngameengine/models/adapters/FileValues.h"
#include "game/globals/KTConstants.h"
#include "game/models/KTGlobalModel.h"
#include "game/models/adapters/KTGlobalModelAdapter.h"

#include <cmath>
#include <fmt/core.h>

namespace velkaro {

namespace {

/// The tables are lists, or objects keyed by number.
const Json& entryAt(const Json& table, int index) {
    // Keys are compared as text, so index 2 finds the entry "2".
    for (const auto& [key, entry] : entriesOf(table))
        if (key == toText(index))
            return entry;
    return json::null();
}

} // namespace

// Copies nothing. It records the installed version, points the alternative asset path at the
// first-launch directory and reports success before it returns. The error and progress callbacks
// are never called.
void KTModelLoader::copyFirstLaunchAssets(Callback<> onSuccess, Callback<>, ProgressHandler) {
    setInstalledFirstLaunchAssetsVersion(getInstallationVersion());
    ZNGECustomAssetManager::setAlternativeStorageAssetPath(
        ZNGEAssetsData::ASSETS_FIRST_LAUNCH_COMMON_DIRECTORY_ABSOLUTE_PATH);
    onSuccess();
}

std::string KTModelLoader::getAppConfigURL() const {
    return KTConstants::appConfigURL();
}

Ref<ZNGEGlobalModel> KTModelLoader::getGlobalModel() const {
    return make<KTGlobalModel>();
}

std::unique_ptr<IZNGEAdapter<ZNGEGlobalModel>> KTModelLoader::getGlobalModelAdapter() const {
    return std::make_unique<KTGlobalModelAdapter>();
}

void KTModelLoader::checkGlobalModel(const ZNGEGlobalModel& model) const {
    ZNGEModelLoader::checkGlobalModel(model);
    const auto& rules = dynamic_cast<const KTGlobalModel&>(model);
    // Keeps `pointsPerFieldArea` at 1 or more. With 100 points, 6 areas give 16 points each, but
    // 101 areas would give 0 by integer division.
    if (rules.numFieldAreas <= 0 || rules.numFieldAreas > rules.fieldPoints)
        rejectFile("\"numFieldAreas\" must lie between 1 and \"fieldPoints\"");
    // Asks for a factor for both sides in each area and for each gem type: 6 areas and 5 gem types
    // make 60 numbers.
    for (const char* side : {"attacking", "deffending"})
        for (int area = 0; area < rules.numFieldAreas; ++area)
            for (int gem = 0; gem < KTConstants::numGemTypes(); ++gem)
                if (std::isnan(field::real(entryAt(entryAt(json::member(*rules.moveFactors, side), area), gem))))
                    rejectFile(fmt::format("\"moveFactors\" has no {} factor for area {} and gem {}", side, area, gem));
}

std::string KTModelLoader::getInstallationVersion() const {
    return KTConstants::installationVersion();
}

std::string KTModelLoader::getCommonAssetsPath() const {
    return ZNGEAssetsData::getAssetApplicationAbsolutePathFromTemplate(ZNGEAssetsData::ASSETS_GUI_RELATIVE_PATH);
}

} // namespace velkaro
