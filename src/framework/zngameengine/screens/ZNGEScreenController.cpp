#include "framework/zngameengine/screens/ZNGEScreenController.h"

#include "framework/zngameengine/models/ZNGESavegameModel.h"
#include "framework/zngameengine/screens/ZNGEScreenManager.h"
#include "framework/zngameengine/screens/tutorial/ZNGETutorialManager.h"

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

    // The save and the exit run side by side, and the later one answers.
    const auto answer = std::make_shared<Callback<>>(onSuccess);
    const Callback<> join = [answer, remaining = 2]() mutable {
        if (--remaining == 0)
            (*answer)();
    };
    const auto onSaveFailed = [answer, onError, join] {
        *answer = onError;
        join();
    };
    needsUpdateSavegameOnExit ? savegameModel().updateSavegame(join, onSaveFailed) : join();

    const auto onExited = [self = Ref(this), join] { self->takeViewDown(join); };
    _view ? exitAnimation(onExited) : onExited();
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
