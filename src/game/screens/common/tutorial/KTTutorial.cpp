#include "game/screens/common/tutorial/KTTutorial.h"

#include "framework/animations/BasicAnimation.h"
#include "framework/zngameengine/assets/ZNGECustomAssetManager.h"
#include "framework/zngameengine/screens/ZNGEScreenView.h"
#include "game/gui/KTTextBalloon.h"
#include "game/screens/common/tutorial/KTHandComponent.h"
#include "platform/display/Image.h"
#include "platform/tween/Tween.h"

namespace velkaro {

namespace {

constexpr double NARRATOR_FADE_TIME = 0.5;
constexpr double SWIPE_PAUSE = 0.5;
constexpr double SWIPE_TIME = 1;

} // namespace

void KTTutorial::setView(const Ref<ZNGEScreenView>& view) {
    _view = view;
}

Ref<DisplayObject> KTTutorial::createTextContainer(const ZNGETutorialStep& step) {
    const auto balloon = make<KTTextBalloon>();
    balloon->setText(step.text);
    balloon->setPosition(step.area.x, step.area.y);
    balloon->setSize(step.area.width, step.area.height);
    return balloon;
}

// The coach's head reaches into the balloon, and stays in front of each new one.
void KTTutorial::baseStep(bool) {
    if (_narrator)
        setChildIndex(_currentTextContainer, childIndex(_narrator));
}

Ref<DisplayObject> KTTutorial::createNarrator(double narratorWidth, std::optional<double> narratorX,
                                              std::string_view narratorKey) {
    const auto narrator = make<Image>(uiAssetManager().getTexture(narratorKey));
    narrator->setWidth(narratorWidth);
    narrator->setScaleY(narrator->scaleX());
    narrator->setTouchable(false);
    narrator->setX(narratorX.value_or((stageWidth() - narratorWidth) / 2));
    narrator->setAlpha(0);
    make<FadeInAnimation>(narrator, NARRATOR_FADE_TIME);
    return narrator;
}

Ref<DisplayObject> KTTutorial::showNarrator(double narratorWidth, double top, std::optional<double> narratorX) {
    removeNarrator();
    _narrator = createNarrator(narratorWidth, narratorX);
    _narrator->setY(top);
    addChild(_narrator);
    return _narrator;
}

Ref<KTHandComponent> KTTutorial::showHand(int direction, Point finger, bool taps, bool animated) {
    removeHand();
    _arrow = make<KTHandComponent>(direction, taps, animated);
    _arrow->setPosition(finger);
    addChild(_arrow);
    return _arrow;
}

Ref<KTHandComponent> KTTutorial::showSwipingHand(int direction, Point from, Point to) {
    const Ref<KTHandComponent> hand = showHand(direction, from, false, false);
    tween(hand, hand, SWIPE_TIME)
        .position(toInt(to.x), toInt(to.y))
        .alpha(0)
        .ease("easeOut")
        .delay(SWIPE_PAUSE)
        .repeat(Tween::FOR_EVER, SWIPE_PAUSE)
        .onRepeat([hand = hand.get(), from] {
            hand->setPosition(from);
            hand->setAlpha(1);
        });
    return hand;
}

} // namespace velkaro
