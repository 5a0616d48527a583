/*
 * Shows the main menu around one timeline clip and turns the clip's choices into events of the
 * view itself. The clip is made during initialization, and the UI step then only places it,
 * listens to it and starts the music. Campaign and events go through a wipe to black first, while
 * versus and divisions are sent on at once.
 */
#include "game/screens/mainmenu/KTMainMenuView.h"

#include "framework/zngameengine/gaf/GAFAssetsManager.h"
#include "framework/zngameengine/sound/ZNGESoundManager.h"
#include "game/animations/KTStarFadeAnimation.h"
#include "game/globals/KTSound.h"
#include "game/models/tutorial/LHTutorialManager.h"
#include "game/screens/common/tutorial/KTNavigationTutorials.h"
#include "platform/display/Image.h"
#include "platform/timeline/Timeline.h"

namespace velkaro {

namespace {

constexpr const char* MENU_CLIP = "main_menu";
constexpr double CLIP_HEIGHT = 960;

} // namespace

std::vector<GAFDao> KTMainMenuView::getGafsAssetsKey() const {
    return {{MENU_CLIP}};
}

void KTMainMenuView::initialize(Callback<> onSuccess, Callback<> onError) {
    if (gafManager()->hasAnimation(MENU_CLIP)) {
        _clip = make<KTMainMenuGAF>(gafManager()->getAsset(MENU_CLIP));
        // The clip keeps what it draws; nothing else is made of the bundle.
        gafManager()->release(MENU_CLIP);
    }
    // A missing animation leaves the clip empty and ends in the error callback, so that
    // initializeUIComponents can use it without a check.
    _clip && _clip->isUsable() ? KTScreenView::initialize(onSuccess, onError) : onError();
}

void KTMainMenuView::initializeUIComponents(Callback<> onComplete) {
    addBackground("fondo_5");

    // Centres the clip's design height: a stage 1136 high moves it down by (1136 - 960) / 2 = 88,
    // and a lower stage gives a negative offset.
    _clip->setY((stageHeight() - CLIP_HEIGHT) / 2);
    addChild(_clip);
    for (const char* choice : {KTMainMenuEventTypes::GO_TO_CAMPAIGN, KTMainMenuEventTypes::GO_TO_EVENTS})
        _clip->addEventListener(choice, this, &KTMainMenuView::wipeAndSend);
    for (const char* choice : {KTMainMenuEventTypes::GO_TO_VERSUS, KTMainMenuEventTypes::GO_TO_DIVISIONS})
        _clip->addEventListener(choice, this, [this, choice] { dispatchEventWith(choice); });

    soundManager().playMusic(KTSound::MAIN_MUSIC);
    onComplete();
}

void KTMainMenuView::wipeAndSend(const Event& choice) {
    // The type is copied because the event is only borrowed for this call and the fade ends later.
    // The black quad goes on before the clip is disposed, so the screen stays covered while the
    // listeners react.
    add<KTStarFadeAnimation>(stageWidth(), stageHeight())->fadeOut(guard([this, type = choice.type()] {
        add<Quad>(stageWidth(), stageHeight(), Colors::BLACK);
        disposeAndClear(_clip);
        dispatchEventWith(type);
    }));
}

void KTMainMenuView::tutorialGoCampaign() {
    // The clip is empty once a wipe has ended, hence the check before its button is asked for.
    lhTutorialManager().showTutorial(*this, LHTutorialKeys::UI_STEP,
                                     make<KTTutorialGoCampaign>(_clip, KTMainMenuEventTypes::GO_TO_CAMPAIGN,
                                                                _clip ? _clip->campaignButton() : nullptr));
}

} // namespace velkaro
