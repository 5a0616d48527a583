/*
 * Loads, builds and unloads what a screen displays. loadAssets() queues the files named by the
 * virtual getters, then reads the texts, then converts the animations, each step started by the
 * callback of the one before. The files and animations belong to `_assetManager` and
 * `_gafManager`, which finalize() releases after the view's components. Tutorials and the input
 * lock act on the shared tutorial and screen managers, so their effect reaches beyond this view.
 */
#include "framework/zngameengine/screens/ZNGEScreenView.h"

#include "framework/zngameengine/assets/ZNGECustomAssetManager.h"
#include "framework/zngameengine/gaf/GAFAssetsManager.h"
#include "framework/zngameengine/models/ZNGESavegameModel.h"
#include "framework/zngameengine/screens/ZNGEScreenManager.h"
#include "framework/zngameengine/screens/tutorial/ZNGETutorialManager.h"
#include "framework/zngameengine/screens/tutorial/ZNGETutorialView.h"
#include "framework/zngameengine/utils/StageLayoutUtils.h"
#include "library/localization/Locale.h"
#include "library/utils/StringUtils.h"
#include "library/utils/cache/LocalCacheLoader.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/display/Image.h"
#include "platform/runtime/Runtime.h"
#include "platform/storage/FileSystem.h"

namespace velkaro {

namespace {

// Adds a slash where one is missing: "ui" and "map.png" give "ui/map.png". An empty folder adds
// nothing, so the path stays relative.
std::string joined(std::string folder, const std::string& path) {
    if (!folder.empty() && !folder.ends_with('/'))
        folder += '/';
    return folder + path;
}

void setInputEnabled(bool enabled) {
    // The manager holds its main view weakly, so there may be none, and the call then does
    // nothing.
    if (const auto root = screenManager().mainView())
        root->setTouchable(enabled);
}

} // namespace

void ZNGEScreenView::construct() {
    Sprite::construct();
    // Created here, not in loadAssets(), so that findTexture() has a manager to ask even before
    // loading.
    _assetManager = make<ZNGECustomAssetManager>();
}

void ZNGEScreenView::onDispose() {
    // Sent before the base class disposes its part, while the view can still notify its listeners.
    dispatchEventWith(DISPOSING);
    Sprite::onDispose();
}

// This version has no failure to report and drops the second callback; an override that can fail
// has to call it.
void ZNGEScreenView::initialize(Callback<> onSuccess, Callback<>) {
    initializeUIComponents(std::move(onSuccess));
}

void ZNGEScreenView::enable(bool enabled) {
    _enabled = enabled;
    setTouchable(enabled);
}

void ZNGEScreenView::finalize(Callback<> onComplete) {
    dispose();
    // The view is already disposed when its components are taken down. The callback therefore
    // holds a reference to the view instead of using guard(), as it must still run to unload the
    // assets.
    disposeUIComponents([self = Ref(this), onComplete] { self->unloadAssets(onComplete); });
}

// Loading

void ZNGEScreenView::loadAssets(Callback<> onSuccess, Callback<> onError) {
    // Built first because both paths below end in it: with nothing to queue, the texts are loaded
    // straight away.
    const Callback<> loadAnimations = guard([this, onSuccess, onError] { loadGafAssetsManager(onSuccess, onError); });
    if (!enqueueAssets())
        return loadTexts(loadAnimations, onError);
    _assetManager->loadQueue(guard([this, loadAnimations, onError](double ratio) {
        // The queue reports progress, so a ratio such as 0.5 is ignored and 1 moves on to the
        // texts.
        if (ratio >= 1)
            loadTexts(loadAnimations, onError);
    }));
}

// The order of the calls sets the precedence between files of one name: downloads come before
// localized assets, and those before the application's own. The result tells whether paths were
// named, not whether files were found.
bool ZNGEScreenView::enqueueAssets() {
    const Paths storage = getStorageAssetsPaths();
    const Paths general = getGeneralAssetsPaths();
    const Paths application = getApplicationAssetsPaths();
    enqueueBelow(LocalCacheLoader::assetsStorageDirectory(), storage, "");
    enqueueBelow(LocalCacheLoader::assetsStorageDirectory(), general, "");
    enqueueLocalizedAssets();
    enqueueBelow(FileSystem::APPLICATION, application, getApplicationAssetsRelativePath());
    enqueueBelow(FileSystem::APPLICATION, general, getApplicationAssetsRelativePath());
    return !storage.empty() || !general.empty() || !application.empty() || !getLocalizedPath().empty();
}

void ZNGEScreenView::enqueueBelow(const std::string& root, const Paths& paths, const std::string& prefix) {
    for (const std::string& path : paths) {
        // With prefix "ui" and path "map.zip", this queues "ui/map.zip" below the root, and then
        // the same below the alternative root if there is one.
        _assetManager->enqueue(joined(root, joined(prefix, path)));
        if (const auto alternativeRoot = ZNGECustomAssetManager::alternativeStorageAssetPath())
            _assetManager->enqueue(joined(*alternativeRoot, joined(prefix, path)));
    }
}

void ZNGEScreenView::enqueueLocalizedAssets() {
    const std::string path = getLocalizedPath();
    if (path.empty())
        return;
    Locale& locale = Locale::getInstance();
    // Without a fallback language the current one is used twice, which does no harm because the
    // first existing folder ends the search.
    const std::string fallback = joined(path, locale.getFallbackLanguage().value_or(locale.language()));
    Paths folders{FileSystem::APPLICATION + joined(path, locale.language()), FileSystem::APPLICATION + fallback};
    if (const auto alternativeRoot = ZNGECustomAssetManager::alternativeStorageAssetPath())
        folders.push_back(joined(*alternativeRoot, fallback));
    // For path "i18n", language "fr" and fallback "en", this tries i18n/fr, then i18n/en, then
    // i18n/en below the alternative root. One folder is queued at most, so languages do not mix.
    for (const std::string& folder : folders)
        if (runtime().files().isDirectory(folder))
            return _assetManager->enqueue(folder);
    log::debug("ZNGEScreenView.loadAssets(): Bad path for localized assets. Must point to an existing directory. {}",
               folders[1]);
}

// An empty path or a missing file counts as success, so a screen can do without texts; a path that
// does not resolve is an error.
void ZNGEScreenView::loadTexts(Callback<> onSuccess, Callback<> onError) {
    const std::string path = getTextsPath();
    if (path.empty())
        return onSuccess();
    const FileSystem& files = runtime().files();
    const std::string url = FileSystem::APPLICATION + path;
    if (!files.resolve(url))
        return onError();
    if (!files.exists(url)) {
        log::debug("WARNING - ZNGEScreenView.loadTexts(): Text reference doesn't exist. Texts are not loaded: {}",
                   path);
        return onSuccess();
    }

    Paths urls = files.isDirectory(url) ? files.list(url) : Paths{url};
    // Names without a dot, such as those of subfolders, are not taken for text files.
    std::erase_if(urls, [](const std::string& entry) { return !text::contains(entry, "."); });
    Locale::Languages languages;
    // The file name gives the language, "es.json" becoming "es". Both lists keep the same order,
    // so entry i of one belongs to entry i of the other.
    for (const std::string& entry : urls)
        languages.push_back(StringUtils::stringByDeletingPathExtension(StringUtils::getFileNameFromPath(entry)));
    // With no files left, the chain has to be continued here, or loading would stop.
    urls.empty() ? onSuccess() : Locale::getInstance().loadJSONTextFileBundle(urls, languages, onSuccess);
}

void ZNGEScreenView::loadGafAssetsManager(Callback<> onSuccess, Callback<>) {
    // Built on the asset manager, so this step has to follow the loading of the queue.
    _gafManager = make<GAFAssetsManager>(_assetManager);
    _gafManager->convertAssets(getGafsAssetsKey(), std::move(onSuccess));
}

void ZNGEScreenView::unloadAssets(Callback<> onComplete) {
    _assetManager->dispose();
    // Absent when the view leaves before loading has reached the animations.
    if (_gafManager)
        _gafManager->dispose();
    onComplete();
}

Ref<Texture> ZNGEScreenView::findTexture(std::string_view name) const {
    // The screen's own texture hides a shared one of the same name.
    const Ref<Texture> own = _assetManager->getTexture(name);
    return own ? own : uiAssetManager().getTexture(name);
}

Ref<Image> ZNGEScreenView::makeImage(std::string_view name) const {
    if (const Ref<Texture> texture = findTexture(name))
        return make<Image>(texture);
    log::warning("Missing texture {}", name);
    return make<Image>();
}

// Input and tutorials

void ZNGEScreenView::lockScreenView() {
    setInputEnabled(false);
}

void ZNGEScreenView::unlockScreenView() {
    setInputEnabled(true);
}

bool ZNGEScreenView::isTutorialFinished(std::string_view tutorialKey) {
    return currentClientData().isTutorialFinished(tutorialKey);
}

// False means that nothing was shown, and `onComplete` is then not called. On true, it runs when
// the tutorial finishes.
bool ZNGEScreenView::showTutorial(const std::string& tutorialKey, const Ref<ZNGETutorialView>& tutorialView,
                                  Callback<> onComplete) {
    if (!tutorialManager().enabled || isTutorialFinished(tutorialKey))
        return false;
    _currentTutorial = tutorialView;
    tutorialView->setTutorialKey(tutorialKey);
    dispatchEventWith(TUTORIAL_STARTED, true);
    tutorialView->init(_assetManager);
    // The key is captured by value, as the argument may be gone by then. The view is disposed and
    // the tutorial marked before `onComplete` runs, so that callback can start the next tutorial.
    tutorialView->addEventListener(ZNGETutorialView::TUTORIAL_FINISHED, this, [this, tutorialKey, onComplete] {
        disposeAndClear(_currentTutorial);
        tutorialManager().markTutorialAsFinished(tutorialKey);
        onComplete();
    });
    addChild(tutorialView);
    tutorialManager().setIsRunning(true);
    tutorialManager().currentTutKey = tutorialKey;
    return true;
}

void ZNGEScreenView::removeCurrentTutorial() {
    // Goes through the listener set in showTutorial(), so an early removal does the same cleanup
    // and also calls `onComplete`.
    if (_currentTutorial)
        _currentTutorial->dispatchEventWith(ZNGETutorialView::TUTORIAL_FINISHED, true);
}

// The key is ignored here, so tutorials share the top layer; an override can choose a layer by
// key.
Ref<Sprite> ZNGEScreenView::getTutorialLayerByKey(std::string_view) {
    return screenManager().topLayer();
}

int ZNGEScreenView::stageWidth() {
    return toInt(StageLayoutUtils::stageSize().value_or(Point()).x);
}

int ZNGEScreenView::stageHeight() {
    return toInt(StageLayoutUtils::stageSize().value_or(Point()).y);
}

} // namespace velkaro
