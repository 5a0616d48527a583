/*
 * Brings up the services that screens rely on, in the order in which they build on each other:
 * sound and storage, popups, texts, and at last the GUI assets. Loading is asynchronous, so each
 * loader hands over a callback that sets a local flag, and `waitFor` runs the test's time until
 * the flag is set. A load that does not finish ends in an exception, and set-up does not go on
 * with half of its content. The results are kept in the model container and in the settings of the
 * classes concerned, not returned to the caller.
 */
#include "support/TestGui.h"

#include "framework/animations/BasicAnimation.h"
#include "framework/zngameengine/assets/APKExpansionFilesManager.h"
#include "framework/zngameengine/assets/ZNGEAssetsData.h"
#include "framework/zngameengine/assets/ZNGECustomAssetManager.h"
#include "framework/zngameengine/gui/popup/ZNGEPopupManager.h"
#include "framework/zngameengine/models/ZNGEModelContainer.h"
#include "framework/zngameengine/sound/ZNGESoundManager.h"
#include "framework/zngameengine/utils/NumberShorter.h"
#include "game/globals/KTConstants.h"
#include "game/screens/common/popup/KTPopupInfo.h"
#include "game/text/KTTextFormatConstants.h"
#include "library/localization/Locale.h"

#include <stdexcept>

namespace velkaro {

namespace {

constexpr double OVERLAY_FADE = 0.2;

// Takes the flag by reference, because the load's callback changes it during the wait; a copy
// would stay false.
void waitFor(TestRuntime& test, const bool& done) {
    if (!test.waitUntil([&] { return done; }))
        throw std::runtime_error("The content did not load");
}

void loadTexts(TestRuntime& test, const std::string& language) {
    runtime().device().language = language;
    Locale& locale = Locale::getInstance();
    locale.setApplicationSupportedLanguages({"en", "es"}, false, "en");
    bool loaded = false;
    locale.loadJSONTextFile(
        ZNGEAssetsData::parsePathFromTemplate(ZNGEAssetsData::ASSETS_TEXTS_COMMON_ABSOLUTE_PATH, language), language,
        [&] { loaded = true; });
    // The abbreviation below is itself a loaded text, so it can be looked up only after this wait.
    waitFor(test, loaded);

    NumberShorter::settings().millionSign = locale.getText("million_abbr");
    NumberShorter::settings().allowLessThanOneUnitAbbr = true;
    KTTextFormatConstants::embedFonts();
    KTTextFormatConstants::registerFormats();
}

void setUpPopups(Stage& stage) {
    ZNGEPopupManager::initialize(&stage);
    ZNGEPopupManager::setLoadingClass<KTPopupLoading>();
    ZNGEPopupManager::setOverlayShowAnimationFunction([](const Ref<DisplayObject>& overlay) {
        // The alpha is asked for on each showing, so a change made after the set-up still counts.
        make<FadeAnimation>(overlay, OVERLAY_FADE, ZNGEPopupManager::overlayAlpha());
    });
    ZNGEPopupManager::setOverlayHideAnimationFunction(
        [](const Ref<DisplayObject>& overlay) { make<FadeOutAnimation>(overlay, OVERLAY_FADE); });
}

} // namespace

void setUpAssets() {
    auto& models = ZNGEModelContainer::instance();
    models.setModel(ZNGEModelContainerKeys::SOUND_MANAGER, make<ZNGESoundManager>());
    models.setModel(
        ZNGEModelContainerKeys::ANDROID_EXPANSION_FILES_MANAGER,
        make<APKExpansionFilesManager>(KTConstants::EXPANSION_FILE_VERSION, KTConstants::EXPANSION_FILE_SIZE));
    ZNGECustomAssetManager::setAlternativeStorageAssetPath(
        ZNGEAssetsData::ASSETS_FIRST_LAUNCH_COMMON_DIRECTORY_ABSOLUTE_PATH);
}

void setUpGui(TestStage& test, const std::string& language) {
    // Must come before `loadAssets` below, whose asset manager needs the sound manager and the
    // storage path registered here.
    setUpAssets();
    setUpPopups(test.stage());
    loadTexts(test, language);
    const std::string folder =
        ZNGEAssetsData::getAssetApplicationAbsolutePathFromTemplate(ZNGEAssetsData::ASSETS_GUI_RELATIVE_PATH);
    ZNGEModelContainer::instance().setModel(ZNGEModelContainerKeys::UI_ASSET_MANAGER, loadAssets(test, {folder}));
}

Ref<ZNGECustomAssetManager> loadAssets(TestRuntime& test, const std::vector<std::string>& urls) {
    auto assets = make<ZNGECustomAssetManager>();
    for (const std::string& url : urls)
        assets->enqueue(url);
    bool loaded = false;
    // Progress is reported as a ratio: at 0.5 the flag stays false, and only exactly 1 ends the
    // wait.
    assets->loadQueue([&](double ratio) { loaded = ratio == 1; });
    waitFor(test, loaded);
    return assets;
}

} // namespace velkaro
