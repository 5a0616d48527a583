#pragma once

#include "framework/zngameengine/gaf/GAFDao.h"
#include "platform/display/Sprite.h"

namespace velkaro {

class GAFAssetsManager;
class Image;
class Texture;
class ZNGECustomAssetManager;
class ZNGETutorialView;

/// What a screen shows. It names the assets that it needs, builds itself once they are loaded, and unloads them when
/// it leaves.
class ZNGEScreenView : public Sprite {
public:
    using Paths = std::vector<std::string>;

    /// Both bubble; the second carries the tutorial's key.
    static constexpr const char* TUTORIAL_STARTED = "TUTORIAL_STARTED";
    static constexpr const char* TUTORIAL_CLOSED = "TUTORIAL_CLOSED";
    /// The view is being disposed.
    static constexpr const char* DISPOSING = "ZNGEScreenView.DISPOSING";

    /// Assets, then texts, then animations. What is missing is passed over.
    virtual void loadAssets(Callback<> onSuccess, Callback<> onError);
    virtual void initialize(Callback<> onSuccess, Callback<> onError);
    virtual void enable(bool enabled);
    /// Disposes the view, and unloads what it loaded.
    virtual void finalize(Callback<> onComplete);
    virtual void unloadAssets(Callback<> onComplete = {});

    virtual void enterAnimation(Callback<> onComplete) { onComplete(); }
    virtual void exitAnimation(Callback<> onComplete) { onComplete(); }
    /// These two run when the enter animation has ended.
    virtual void onAnimationFinished() {}
    virtual void collectInfoForTutorial() {}

    /// The input lock of the whole display, popups included. It is a flag, not a count.
    static void lockScreenView();
    static void unlockScreenView();

    static bool isTutorialFinished(std::string_view tutorialKey);
    /// Shows the tutorial over this view's content, unless it is finished or tutorials are off.
    bool showTutorial(const std::string& tutorialKey, const Ref<ZNGETutorialView>& tutorialView,
                      Callback<> onComplete = {});
    /// The tutorial then counts as finished.
    void removeCurrentTutorial();
    /// Where a director puts its tutorials.
    virtual Ref<Sprite> getTutorialLayerByKey(std::string_view tutorialKey = {});

    const Ref<ZNGECustomAssetManager>& assetManager() const { return _assetManager; }
    /// Empty until the assets have been loaded.
    const Ref<GAFAssetsManager>& gafManager() const { return _gafManager; }
    /// From this screen's assets, else from the shared ones; empty when neither has it.
    Ref<Texture> findTexture(std::string_view name) const;
    /// An image of that texture. A missing one is logged, and gives an image that shows nothing.
    Ref<Image> makeImage(std::string_view name) const;

    /// 0 while there is no stage.
    static int stageWidth();
    static int stageHeight();

    bool animationFinished = false;

protected:
    void construct() override;
    void onDispose() override;

    // What to load. A path names a file, a folder or a zip; of two files of one name, the first found is taken.
    /// Looked for among the downloads, then in the alternative root.
    virtual Paths getStorageAssetsPaths() const { return {}; }
    /// Looked for as a storage path, and then as an application path.
    virtual Paths getGeneralAssetsPaths() const { return {}; }
    /// Looked for below the prefix, in the application and then in the alternative root.
    virtual Paths getApplicationAssetsPaths() const { return {}; }
    virtual std::string getApplicationAssetsRelativePath() const { return ""; }
    /// A folder of the application with one folder for each language.
    virtual std::string getLocalizedPath() const { return ""; }
    /// A text file of the application, or a folder with one for each language.
    virtual std::string getTextsPath() const { return ""; }
    virtual std::vector<GAFDao> getGafsAssetsKey() const { return {}; }
    virtual void loadGafAssetsManager(Callback<> onSuccess, Callback<> onError);

    /// Builds the view, off the stage. Both hooks end by calling `onComplete`.
    virtual void initializeUIComponents(Callback<> onComplete) { onComplete(); }
    virtual void disposeUIComponents(Callback<> onComplete) { onComplete(); }

    bool isEnabled() const { return _enabled; }

private:
    bool enqueueAssets();
    void enqueueBelow(const std::string& root, const Paths& paths, const std::string& prefix);
    void enqueueLocalizedAssets();
    void loadTexts(Callback<> onSuccess, Callback<> onError);

    Ref<ZNGECustomAssetManager> _assetManager;
    Ref<GAFAssetsManager> _gafManager;
    Ref<ZNGETutorialView> _currentTutorial;
    bool _enabled = true;
};

} // namespace velkaro
