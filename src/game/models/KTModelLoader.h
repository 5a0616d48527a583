#pragma once

#include "framework/zngameengine/models/ZNGEModelLoader.h"

namespace velkaro {

/// Reads the first-launch assets where they were installed, and the soccer rules with the game variables.
class KTModelLoader : public ZNGEModelLoader {
public:
    void copyFirstLaunchAssets(Callback<> onSuccess, Callback<> onError, ProgressHandler onProgress = {}) override;

protected:
    std::string getAppConfigURL() const override;
    Ref<ZNGEGlobalModel> getGlobalModel() const override;
    std::unique_ptr<IZNGEAdapter<ZNGEGlobalModel>> getGlobalModelAdapter() const override;
    void checkGlobalModel(const ZNGEGlobalModel& model) const override;
    std::string getInstallationVersion() const override;
    std::string getCommonAssetsPath() const override;
};

} // namespace velkaro
