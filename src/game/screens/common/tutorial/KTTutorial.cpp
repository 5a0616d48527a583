#include "game/screens/common/tutorial/KTTutorial.h"

#include "framework/animations/BasicAnimation.h"
#include "framework/zngameengine/assets/ZNGECustomAssetManager.h"
#include "framework/zngameengine/screens/ZNGEScreenView.h"
#include "game/gui/KTTextBalloon.h"
#include "game/screens/common/tutorial/KTHandComponent.h"
#include "platform/display/Image.h"
#include "platform/tween/Tween.h"

#include <algorithm>
#include <cmath>

namespace velkaro {

namespace {

constexpr double NARRATOR_FADE_TIME = 0.5;
constexpr double SWIPE_PAUSE = 0.5;
constexpr double SWIPE_TIME = 1;

/// A hole over more of the stage than this is a band that the step opens, not something it shows.
constexpr double SUBJECT_SHARE = 0.4;
/// The poke moves the hand back and forth by this much.
constexpr double HAND_REACH = 15;
/// Between the balloon or the coach and what they keep clear of, and from the edges of the stage.
constexpr double TALK_GAP = 8;
constexpr double COACH_SCALES[] = {1, 0.85, 0.7, 0.55, 0.4};
/// What it costs to show the coach smaller by the whole of his size, against moving by a pixel.
constexpr double SHRINKING_COST = 500;
/// What each pixel covered or off the stage costs, against moving by a pixel.
constexpr double COVERING_COST = 100;

bool isNear(const Rectangle& one, const Rectangle& other) {
    return std::abs(one.x - other.x) < 0.5 && std::abs(one.y - other.y) < 0.5 &&
           std::abs(one.width - other.width) < 0.5 && std::abs(one.height - other.height) < 0.5;
}

/// Shrunk about the middle of its top edge, where the coach's head meets the balloon.
Rectangle scaledFromTop(const Rectangle& area, double factor) {
    return {area.center().x - area.width * factor / 2, area.y, area.width * factor, area.height * factor};
}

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
    _keptClear.clear();
    if (_narrator)
        setChildIndex(_currentTextContainer, childIndex(_narrator));
}

void KTTutorial::stepShown() {
    arrangeTalk();
}

std::vector<Rectangle> KTTutorial::obstacles() const {
    std::vector<Rectangle> found = _keptClear;
    if (_topic)
        std::ranges::copy(_topic(currentStep()), std::back_inserter(found));
    if (const auto& area = hole(); area && area->width * area->height < SUBJECT_SHARE * stageWidth() * stageHeight())
        found.push_back(*area);
    if (_arrow && _arrow->visible() && _arrow->alpha() > 0)
        found.push_back(_arrow->bounds().grownBy(HAND_REACH));
    return found;
}

KTTutorial::Placing KTTutorial::wanted(const DisplayObject& object, const std::optional<Placing>& arranged,
                                       std::optional<Placing>& stepsOwn) {
    const auto balloon = dynamic_cast<const KTTextBalloon*>(&object);
    const Placing now{object.bounds(), object.scaleX(), balloon ? balloon->boxHeight() : object.height()};
    if (!stepsOwn || !arranged || !isNear(arranged->area, now.area))
        stepsOwn = now;
    return *stepsOwn;
}

void KTTutorial::arrangeTalk() {
    const auto balloon = _currentTextContainer.as<KTTextBalloon>();
    if (isDisposed() || !balloon || balloon->parent() != this || balloon->autoSize)
        return;
    const std::vector<Rectangle> keptClear = obstacles();
    const Rectangle stage =
        Rectangle{0, 0, static_cast<double>(stageWidth()), static_cast<double>(stageHeight())}.grownBy(-TALK_GAP / 2);
    const Placing said = wanted(*balloon, _balloonPlaced, _balloonWanted);
    const double boxHeight = said.boxHeight;
    balloon->setHeight(boxHeight);
    const bool hasCoach = _narrator && _narrator->parent() == this && _narrator->visible();
    const Placing coach = hasCoach ? wanted(*_narrator, _coachPlaced, _coachWanted) : Placing{};
    const auto cost = [&](const Rectangle& area) {
        double covered = area.width * area.height - overlapArea(area, stage);
        for (const Rectangle& kept : keptClear)
            covered += overlapArea(area, kept);
        return covered * COVERING_COST;
    };

    struct Choice {
        double cost = INFINITY;
        double shift = 0;
        double boxHeight = 0;
        std::optional<Rectangle> coach;
    } best;
    for (const double height : {boxHeight, balloon->fittedHeight()}) {
        // A shorter balloon keeps its top, and the coach his place beneath it.
        const double shorter = boxHeight - height;
        Rectangle placed = said.area;
        placed.height -= shorter;
        // The balloon stays where the step put it, or goes just below or above something that it keeps clear of;
        // the coach goes with it, or stands at either side of the stage.
        std::vector<double> shifts{0, stage.y - placed.y, stage.bottom() - placed.bottom()};
        for (const Rectangle& kept : keptClear) {
            shifts.push_back(kept.bottom() + TALK_GAP - placed.y);
            shifts.push_back(kept.y - TALK_GAP - placed.bottom());
            if (hasCoach)
                for (const double factor : COACH_SCALES)
                    shifts.push_back(kept.y - TALK_GAP - scaledFromTop(coach.area, factor).bottom() + shorter);
        }
        for (const double shift : shifts) {
            Rectangle moved = placed;
            moved.y += shift;
            const double balloonCost = cost(moved) + std::abs(shift) + shorter;
            if (!hasCoach) {
                if (balloonCost < best.cost)
                    best = {balloonCost, shift, height, {}};
                continue;
            }
            for (const double factor : COACH_SCALES) {
                Rectangle figure = scaledFromTop(coach.area, factor);
                figure.y += shift - shorter;
                for (const double x : {figure.x, stage.x, stage.right() - figure.width}) {
                    const Rectangle at{x, figure.y, figure.width, figure.height};
                    const double total =
                        balloonCost + cost(at) + std::abs(x - figure.x) + (1 - factor) * SHRINKING_COST;
                    if (total < best.cost)
                        best = {total, shift, height, at};
                }
            }
        }
    }

    balloon->setHeight(best.boxHeight);
    balloon->setY(said.area.y + best.shift);
    balloon->validate();
    _balloonPlaced = Placing{balloon->bounds(), 1, best.boxHeight};
    if (best.coach) {
        _narrator->setScale(coach.scale * best.coach->width / coach.area.width);
        _narrator->setPosition(best.coach->x, best.coach->y);
        _coachPlaced = Placing{_narrator->bounds(), _narrator->scaleX()};
    }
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
