/*
 * Shows the heroes of a packet in turn on one KTOpenPacketAnimation. A hero goes from revealHero()
 * through holdHero() and dismissHero() to onHeroGone(), which reveals the next or sends END. The
 * animation's callbacks end the entrance and the exit, and the button or a touch ends the pose; a
 * touch can also cut the other two short. The model must be filled before the assets are listed,
 * and startAnimations() sets the sequence going once the components exist.
 */
#include "game/screens/packs/KTOpenPacketView.h"

#include "framework/zngameengine/assets/ZNGEAssetsData.h"
#include "framework/zngameengine/sound/ZNGESoundManager.h"
#include "game/globals/KTSound.h"
#include "game/gui/KTButton.h"
#include "game/gui/Pieces.h"
#include "game/screens/common/views/KTBottomBar.h"
#include "game/screens/packs/KTOpenPacketAnimation.h"
#include "platform/display/TouchEvent.h"
#include "platform/tween/TweenTimeline.h"

namespace velkaro {

namespace {

constexpr double FIRST_HERO_DELAY = 0.8;
constexpr double BUTTON_WIDTH = 275;
constexpr double BUTTON_MARGIN = 8;
constexpr const char* PACKET_PREFIX = "open_packet_";

} // namespace

auto KTOpenPacketView::getGeneralAssetsPaths() const -> Paths {
    Paths paths{"common/fondo_5.jpg", "open_packet/"};
    for (const auto& hero : model.heroes)
        paths.push_back(ZNGEAssetsData::parsePathFromTemplate(ZNGEAssetsData::ASSETS_HERO_BODY_PATH, hero->id));
    return paths;
}

void KTOpenPacketView::initializeUIComponents(Callback<> onComplete) {
    const auto background = makeImage("fondo_5");
    background->setSize(stageWidth(), stageHeight());
    background->setOpaque(true);
    addChild(background);

    _animation = add<KTOpenPacketAnimation>(assetManager());
    _animation->setData(model.heroes.front());
    if (!model.sectionId.empty())
        _animation->setPacket(findTexture(PACKET_PREFIX + model.sectionId));
    _animation->addEventListener(TouchEvent::TOUCH, this, &KTOpenPacketView::onTouch);

    _bar = add<KTBottomBar>();
    // The bar and the button wait just below the stage until showButton() slides them in.
    _bar->setY(stageHeight());
    _nextButton = add<KTButton>(KTButton::YELLOW_BUTTON_TYPE);
    _nextButton->setCustomWidth(BUTTON_WIDTH);
    _nextButton->setGlowAnimation(true);
    _nextButton->setEnabled(false);
    _nextButton->setPosition((stageWidth() - BUTTON_WIDTH) / 2, stageHeight());
    _nextButton->setOnTriggered([this] { dismissHero(); });
    onComplete();
}

void KTOpenPacketView::startAnimations() {
    revealHero(0, FIRST_HERO_DELAY);
}

void KTOpenPacketView::revealHero(int index, double delay) {
    _heroIndex = index;
    _animation->setData(model.heroes[index]);
    _animation->playEnterAnimation(delay, [this] { holdHero(); });
}

void KTOpenPacketView::holdHero() {
    _animation->playStaticAnimation();
    showButton();
}

void KTOpenPacketView::dismissHero() {
    // Disables the button at once, so a second press can't dismiss the same hero again during its
    // exit.
    hideButton();
    if (!hasNextHero())
        soundManager().playSound(KTSound::BUTTON_SOUND);
    _animation->playExitAnimation([this] { onHeroGone(); });
}

void KTOpenPacketView::onHeroGone() {
    // When a touch calls this during the exit, revealHero() starts an entrance that discards the
    // exit's timeline, so its callback can't advance to yet another hero.
    if (hasNextHero())
        revealHero(_heroIndex + 1, 0);
    else
        dispatchEventWith(KTOpenPacketEvent::END);
}

void KTOpenPacketView::onTouch(const TouchEvent& touch) {
    if (touch.phase() != TouchPhase::Began)
        return;
    // For the last hero a touch can end the entrance, but neither leave the pose nor shorten the
    // exit, so END comes from the exit's own callback.
    if (_animation->isPlayingEnterAnimation())
        holdHero();
    else if (hasNextHero() && _animation->isPlayingExitAnimation())
        onHeroGone();
    else if (hasNextHero() && _animation->isPlayingStaticAnimation())
        dismissHero();
}

void KTOpenPacketView::showButton() {
    _nextButton->setEnabled(true);
    _nextButton->setText(textOf("next"));
    const double barTop = stageHeight() - KTBottomBar::HEIGHT;
    // Replaces a slide still under way, so that opposite moves don't pull at the same pieces.
    disposeAndClear(_slide);
    _slide = tweenTimeline(this);
    _slide->at(0, _bar, 0.4).y(barTop);
    _slide->at(0.15, _nextButton, 0.5).y(barTop - BUTTON_MARGIN - _nextButton->height()).ease(easing::BACK_OUT);
}

void KTOpenPacketView::hideButton() {
    _nextButton->setEnabled(false);
    disposeAndClear(_slide);
    _slide = tweenTimeline(this);
    _slide->at(0, _bar, 0.2).y(stageHeight());
    _slide->at(0, _nextButton, 0.2).y(stageHeight());
}

} // namespace velkaro
