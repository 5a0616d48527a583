#pragma once

#include "framework/zngameengine/assets/ZNGECustomAssetManager.h"
#include "support/TestStage.h"

namespace velkaro {

/// Gives a test what start-up gives the screens: the common texts, the text formats, the GUI assets, the first-launch
/// root, and the sound and popup managers. It needs the baked content.
void setUpGui(TestStage& test, const std::string& language = "en");

/// The part of that which asset managers need: the sound manager, the idle expansion file and the first-launch root.
void setUpAssets();

/// A new manager that has loaded these files and folders, such as "app:/assets/game".
Ref<ZNGECustomAssetManager> loadAssets(TestRuntime& test, const std::vector<std::string>& urls);

/// A `TestStage` on which `setUpGui` has run.
class TestGui : public TestStage {
public:
    explicit TestGui(const std::string& language = "en", RuntimeOptions options = {}) : TestStage(std::move(options)) {
        setUpGui(*this, language);
    }
};

} // namespace velkaro
