/*
 * Builds an act's backdrop from up to three pictures and registers each with a parallax object at
 * its own level. `assetManager` must be set and filled before the backdrop reaches the stage,
 * because `init` runs once and takes the textures that it finds then.
 */
#include "game/screens/dialogue/KTBackgroundCampaignDialogue.h"

#include "framework/parallex/ParallaxAccelerator.h"
#include "framework/zngameengine/assets/ZNGEAssetsData.h"
#include "framework/zngameengine/models/templates/ZNGECampaignTemplate.h"
#include "game/gui/Pieces.h"
#include "platform/assets/AssetManager.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"

namespace velkaro {

namespace {

constexpr double DISPLACEMENT_FACTOR = 0.1;

} // namespace

void KTBaseBackgroundDialogue::onEnterStage() {
    Sprite::onEnterStage();
    // The flag is raised before `init` runs, so coming back to the stage does not add the layers a
    // second time.
    if (!std::exchange(_isBuilt, true))
        init();
}

std::vector<std::string> KTBackgroundCampaignDialogue::requiredAssets() const {
    return {ZNGEAssetsData::parsePathFromTemplate(ZNGEAssetsData::ACT_PATH, _act->id)};
}

void KTBackgroundCampaignDialogue::init() {
    _parallax = make<ParallaxAccelerator>(true, false);
    _parallax->setDisplacementFactor(DISPLACEMENT_FACTOR);
    addLayer(ZNGEAssetsData::ACT_BG_PATH, Edge::Top, 5);
    addLayer(ZNGEAssetsData::ACT_BG1_PATH, Edge::Bottom, 3);
    addLayer(ZNGEAssetsData::ACT_BG2_PATH, Edge::Top, 1);
    _parallax->initWithAccelerometer();
}

void KTBackgroundCampaignDialogue::addLayer(const char* pattern, Edge edge, int level) {
    const auto texture = textureOf(assetManager.get(), ZNGEAssetsData::getAssetNameFromTemplate(pattern, _act->id));
    // A missing picture costs only its own layer.
    if (!texture)
        return;
    const auto layer = add<Image>(texture);
    layer->alignPivot(0.5, 0);
    // The pivot is at the top centre, so y is the layer's upper edge: on a stage 900 high, a
    // bottom layer 300 high goes to 600.
    layer->setPosition(stage()->stageWidth() / 2, edge == Edge::Top ? 0 : stage()->stageHeight() - layer->height());
    _parallax->registerObjectAtLevel(layer, level);
}

void KTBackgroundCampaignDialogue::onDispose() {
    disposeAndClear(_parallax);
    KTBaseBackgroundDialogue::onDispose();
}

} // namespace velkaro
