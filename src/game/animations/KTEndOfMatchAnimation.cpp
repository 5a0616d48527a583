/*
 * Plays one timeline over layers that are added from back to front: curtain, referee, banner,
 * star. The first three come in between 0 and 1.4, the whistle shakes until 2, and then the star
 * closes the picture to black. Only after that does the end callback run; disposing the animation
 * earlier drops it.
 */
#include "game/animations/KTEndOfMatchAnimation.h"

#include "framework/zngameengine/sound/ZNGESoundManager.h"
#include "framework/zngameengine/utils/StageLayoutUtils.h"
#include "game/animations/KTStarFadeAnimation.h"
#include "platform/assets/AssetManager.h"
#include "platform/display/Image.h"
#include "platform/display/MaskedSprite.h"
#include "platform/tween/TweenTimeline.h"

namespace velkaro {

namespace {

constexpr const char* WHISTLE_SOUND = "sound_end_of_match";

constexpr double BAR_BELOW_CENTRE = 168;
constexpr double REFEREE_START_BELOW_BAR = 5;
constexpr double REFEREE_END_ABOVE_BAR = 550;
constexpr double REFEREE_END_X = 160;

constexpr Point WHISTLE_POSITION{192, 168};
constexpr int WHISTLE_SHAKES = 12;
constexpr double WHISTLE_TILT = degreesToRadians(-5);

} // namespace

void KTEndOfMatchAnimation::onEnterStage() {
    Sprite::onEnterStage();
    // The timeline doubles as the mark that the animation has started, so entering the stage again
    // starts nothing.
    if (_timeline)
        return;
    const Size stage{StageLayoutUtils::stageWidth(), StageLayoutUtils::stageHeight()};
    const double barY = stage.height / 2 + BAR_BELOW_CENTRE;
    soundManager().playSound(WHISTLE_SOUND);
    _timeline = tweenTimeline(this);
    playCurtain(stage);
    playReferee(stage, barY);
    playBanner(stage, barY);
    playStar(stage);
}

void KTEndOfMatchAnimation::playCurtain(Size stage) {
    const auto curtain = add<Quad>(stage.width, stage.height, Colors::BLACK);
    curtain->setAlpha(0);
    _timeline->at(0, curtain, 0.5).alpha(0.5);
}

void KTEndOfMatchAnimation::playReferee(Size stage, double barY) {
    // The mask ends at this height and the referee's top starts there, so nothing of him shows
    // until he rises. On a stage 960 high barY is 648, the mask ends at 653, and he climbs from
    // 653 to 98.
    const double hiddenBelow = barY + REFEREE_START_BELOW_BAR;
    const auto referee = add<MaskedSprite>(make<Quad>(stage.width, hiddenBelow))->add<Sprite>();
    referee->setY(hiddenBelow);
    referee->add<Image>(_assetsManager->getTexture("referee"));
    _timeline->at(1, referee, 0.4).position(REFEREE_END_X, barY - REFEREE_END_ABOVE_BAR).ease(easing::SINE_OUT);

    const auto whistle = referee->add<Image>(_assetsManager->getTexture("whistle"));
    whistle->alignPivot();
    whistle->setPosition(WHISTLE_POSITION);
    // Even shakes tilt and odd ones straighten. The last has index 11 and starts at 1.99, so the
    // whistle is upright again when the star begins to close at 2; an odd number of shakes would
    // leave it tilted.
    for (int shake = 0; shake < WHISTLE_SHAKES; ++shake)
        _timeline->at(1.55 + shake * 0.04, whistle, 0.01).rotation(shake % 2 == 0 ? WHISTLE_TILT : 0);
}

void KTEndOfMatchAnimation::playBanner(Size stage, double barY) {
    const auto addAt = [&](const char* textureName, double x) {
        auto image = add<Image>(_assetsManager->getTexture(textureName));
        // The pivot is on the left edge, so x means that edge; the centring of the text below
        // counts on it.
        image->alignPivot(0, 0.5);
        image->setPosition(x, barY);
        return image;
    };
    const Ref<Image> bar = addAt("vs_bar", -stage.width);
    const Ref<Image> text = addAt("end_of_match_text", stage.width);
    _timeline->at(0.6, bar, 0.6).x(0).ease(easing::SINE_OUT);
    _timeline->at(0.7, text, 0.5).x((stage.width - text->width()) / 2).ease(easing::BACK_OUT);
    _timeline->at(2, text, 0.2).alpha(0);
}

void KTEndOfMatchAnimation::playStar(Size stage) {
    const auto onClosed = [this, stage] {
        // The star has disposed itself by now, so this quad is what keeps the stage black.
        add<Quad>(stage.width, stage.height, Colors::BLACK);
        // Emptied before the call, so the callback runs at most once and is not destroyed under
        // way if it disposes this animation.
        std::exchange(_endCallback, nullptr)();
    };
    const auto star = add<KTStarFadeAnimation>(stage.width, stage.height);
    _timeline->call(2, [star, onClosed] { star->fadeOut(onClosed); });
}

void KTEndOfMatchAnimation::onDispose() {
    disposeAndClear(_timeline);
    _endCallback = nullptr;
    Sprite::onDispose();
}

} // namespace velkaro
