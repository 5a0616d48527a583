#include "framework/znengine/ZNGlobalModel.h"

#include "framework/znengine/ZNGem.h"
#include "framework/zngameengine/assets/CustomAssetManager.h"
#include "platform/core/ApplicationState.h"

namespace velkaro {

namespace {

struct TheSettings : ZNGlobalModel {};

} // namespace

const DifficultyChances ZNEngineAILevels::DEFAULT_DIFFICULTY_CHANCES{
    {0, 0, 0}, {0, 0.25, 1}, {0.25, 0.75, 1}, {0.75, 1, 1}, {1, 0, 0}};

ZNGlobalModel& ZNGlobalModel::instance() {
    return applicationState<TheSettings>();
}

ZNGlobalModel::ZNGlobalModel() : gemClass(gemClassOf<ZNGem>()) {}

Ref<CustomAssetManager> ZNGlobalModel::globalAssetsManager() {
    if (!_globalAssetsManager || _globalAssetsManager->isDisposed())
        _globalAssetsManager = make<CustomAssetManager>();
    return _globalAssetsManager;
}

} // namespace velkaro
