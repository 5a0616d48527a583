#include "framework/zngameengine/screens/ZNGEScreenController.h"

#include "framework/zngameengine/models/ZNGESavegameModel.h"
#include "framework/zngameengine/screens/ZNGEScreenManager.h"
#include "framework/zngameengine/screens/tutorial/ZNGETutorialManager.h"
#include "framework/zngameengine/utils/StageLayoutUtils.h"
#include "platform/display/Image.h"
#include "platform/display/RenderTexture.h"

namespace velkaro {

void ZNGEScreenController::preinitialize(Callback<> onSuccess, Callback<> onError) {
    _view = createView();
    initializeViewEvents();
    initializeModels(guard([this, onSuccess, onError] { loadView(onSuccess, onError); }), onError);
}

void ZNGEScreenController::initializeModels(Callback<> onSuccess, Callback<>) {
    onSuccess();
}

void ZNGEScreenController::loadView(Callback<> onSuccess, Callback<> onError) {
    const Callback<> build = guard([this, onSuccess, onError] { postProcessedAssets(onSuccess, onError); });
    _view->loadAssets(guard([this, build] { assetsLoaded(build); }), onError);
}

void ZNGEScreenController::postProcessedAssets(Callback<> onSuccess, Callback<> onError) {
    _view->enable(false);
    _view->initialize(std::move(onSuccess), std::move(onError));
}

void ZNGEScreenController::initialize(const Ref<Sprite>& container, Callback<> onSuccess, Callback<>) {
    container->addChild(_view);
    _view->lockScreenView();
    enterAnimation(guard([this, onSuccess] {
        _view->animationFinished = true;
        _view->onAnimationFinished();
        _view->collectInfoForTutorial();
        _view->enable(true);
        _view->unlockScreenView();
        onSuccess();
    }));
}

void ZNGEScreenController::finalize(Callback<> onSuccess, Callback<> onError) {
    tutorialManager().markCurrentTutorialAsFinished();
    if (_view) {
        _view->removeCurrentTutorial();
        _view->enable(false);
    }

    // The save and the exit run side by side, and the later one answers. An exit behind a picture ends twice: when the
    // view is down and when the picture's animation is over.
    const bool asPicture = _view && _view->parent() && exitsAsPicture();
    const auto answer = std::make_shared<Callback<>>(onSuccess);
    const Callback<> join = [answer, remaining = asPicture ? 3 : 2]() mutable {
        if (--remaining == 0)
            (*answer)();
    };
    const auto onSaveFailed = [answer, onError, join] {
        *answer = onError;
        join();
    };
    needsUpdateSavegameOnExit ? savegameModel().updateSavegame(join, onSaveFailed) : join();

    if (asPicture) {
        // The view leaves the display now rather than at the end of its exit animation, behind a picture that looks
        // the same, so that its textures are freed while the next screen loads. The events, the handlers and the order
        // in which the manager hears of them stay as they were; only the view is gone sooner.
        showExitPicture();
        exitAnimation([picture = _exitPicture, texture = _exitPicture->texture(), join] {
            picture->dispose();
            texture->dispose();
            join();
        });
        return takeViewDown(join);
    }
    const auto onExited = [self = Ref(this), join] { self->takeViewDown(join); };
    _view ? exitAnimation(onExited) : onExited();
}

Ref<DisplayObject> ZNGEScreenController::leaving() const {
    return _exitPicture ? Ref<DisplayObject>(_exitPicture) : Ref<DisplayObject>(_view);
}

void ZNGEScreenController::showExitPicture() {
    Sprite& container = *_view->parent();
    const Point size = StageLayoutUtils::stageSize().value_or(Point());
    // The container lies at the stage's corner; the picture covers the stage, and its animations stop as they are.
    const auto still = make<RenderTexture>(size.x, size.y);
    const double alpha = _view->alpha();
    _view->setAlpha(1);
    still->draw(_view);
    still->flatten();
    const auto picture = make<Image>(still);
    picture->setAlpha(alpha);
    picture->setTouchable(false);
    container.addChildAt(picture, container.childIndex(_view));
    _exitPicture = picture;
}

void ZNGEScreenController::takeViewDown(Callback<> onDone) {
    if (const auto& layer = screenManager().tutorialLayer())
        layer->disposeChildren();
    const auto end = [self = Ref(this), onDone] {
        if (self->_view)
            self->destroyView();
        self->dispose();
        onDone();
    };
    _view ? _view->finalize(end) : end();
}

// The view is still there when the screen failed to show, or its manager was reset.
void ZNGEScreenController::onDispose() {
    if (_view)
        _view->finalize({});
    _view = nullptr;
}

void ZNGEScreenController::updateOnActivateCallback(Callback<> onSuccess, Callback<>) {
    onSuccess();
}

void ZNGEScreenController::onBackBtn(ValueMap backResult) {
    screenManager().back("", false, std::move(backResult));
}

} // namespace velkaro
