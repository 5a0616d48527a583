#pragma once

#include "framework/zngameengine/screens/ZNGEScreenView.h"

namespace velkaro {

class Image;

/// One appearance of a screen. The screen manager drives it through `preinitialize`, `initialize` and `finalize`; a
/// screen fills the hooks. It disposes itself once its view has gone, which ends its guards and listeners.
class ZNGEScreenController : public Object {
public:
    static constexpr const char* UNKNOWN_TAG = "unknown";

    /// Up to a view that is built but not yet on display.
    virtual void preinitialize(Callback<> onSuccess, Callback<> onError);
    /// Puts the view on display, with all input locked until its enter animation has ended.
    virtual void initialize(const Ref<Sprite>& container, Callback<> onSuccess, Callback<> onError);
    virtual void finalize(Callback<> onSuccess, Callback<> onError);
    /// The application has come back, and the savegame is up to date again.
    virtual void updateOnActivateCallback(Callback<> onSuccess, Callback<> onError);
    virtual void onBackBtn(ValueMap backResult = {});

    // Set by the screen's constructor.
    std::string tag = UNKNOWN_TAG;
    bool hasHeader = true;
    bool hasFooter = true;
    bool hasBackBtn = true;
    bool needsUpdateSavegameOnExit = false;

    /// What the screen was asked with, and what the screen that came back to it left; both set after construction.
    ValueMap extraParams;
    ValueMap result;

protected:
    // The hooks, in the order in which they run.
    virtual Ref<ZNGEScreenView> createView() { return make<ZNGEScreenView>(); }
    virtual void initializeViewEvents() {}
    /// Runs before the view loads, so that the view's lists of assets may depend on it.
    virtual void initializeModels(Callback<> onSuccess, Callback<> onError);
    virtual void assetsLoaded(Callback<> onDone) { onDone(); }
    virtual void postProcessedAssets(Callback<> onSuccess, Callback<> onError);
    virtual void enterAnimation(Callback<> onComplete) { _view->enterAnimation(std::move(onComplete)); }
    /// An animation of the controller's own plays on `leaving()`.
    virtual void exitAnimation(Callback<> onComplete) { _view->exitAnimation(std::move(onComplete)); }
    virtual void destroyView() { _view = nullptr; }
    /// Whether the view is taken down as soon as the screen leaves, with a still picture of it playing the exit
    /// animation in its place. For an exit that lasts, since the next screen loads meanwhile: the textures of both
    /// would be held together. The view's own exit animation would not play.
    virtual bool exitsAsPicture() const { return false; }
    /// What the exit animation moves: the view, or the picture that stands in for it.
    Ref<DisplayObject> leaving() const;

    void onDispose() override;

    /// For a screen's own `view()`. Throws before `createView` and after `destroyView`.
    template <class View> View& viewAs() const { return *_view.as<View>(); }
    bool hasView() const { return static_cast<bool>(_view); }

private:
    void loadView(Callback<> onSuccess, Callback<> onError);
    void takeViewDown(Callback<> onDone);
    /// In the view's place in its container, at the view's alpha.
    void showExitPicture();

    Ref<ZNGEScreenView> _view;
    Ref<Image> _exitPicture;
};

} // namespace velkaro
