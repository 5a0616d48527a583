/*
 * Hands out the single settings object held in the application state, and makes the shared asset
 * manager on first demand or after its disposal.
 */
#include "framework/znengine/ZNGlobalModel.h"

#include "framework/znengine/ZNGem.h"
#include "framework/zngameengine/assets/CustomAssetManager.h"
#include "platform/core/ApplicationState.h"

namespace velkaro {

namespace {

// The base constructor is protected, so this derived type is what gets created.
struct TheSettings : ZNGlobalModel {};

} // namespace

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
