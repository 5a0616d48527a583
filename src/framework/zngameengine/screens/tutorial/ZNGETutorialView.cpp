/*
 * Runs a tutorial as a dark overlay with a text for each step. After the fade-in, init calls
 * nextAction, which closes the statistics of the step before, opens those of the next, shows its
 * text and runs its action; past the last step it reports completion instead. Steps advance
 * through taps on the dark layer or its holes, or through events awaited with onNext. Each new
 * layer replaces the former one together with its tap gesture and hole, so an action that builds a
 * layer also settles how taps end its step.
 */
#include "framework/zngameengine/screens/tutorial/ZNGETutorialView.h"

#include "framework/animations/BasicAnimation.h"
#include "framework/zngameengine/assets/ZNGECustomAssetManager.h"
#include "framework/zngameengine/models/stats/ZNGEStatsManager.h"
#include "framework/zngameengine/screens/ZNGEScreenView.h"
#include "framework/zngameengine/text/ZNGETextManager.h"
#include "library/localization/Locale.h"
#include "platform/core/Date.h"
#include "platform/display/Image.h"
#include "platform/display/MaskedSprite.h"
#include "platform/gestures/Gestures.h"
#include "platform/runtime/Runtime.h"

#include <cmath>

namespace velkaro {

namespace {

constexpr double DISABLER_FADE_TIME = 0.3;
constexpr double TEXT_FADE_TIME = 0.5;
constexpr double TEXT_DELAY = 0.25;
constexpr double TEXT_INSET = 5;
constexpr Color TEXT_BOX_COLOR = 0x0000FF;
constexpr const char* CORNER_TEXTURE = "disabler_corner";

// An empty area adds nothing: a hole at the top edge, for example, leaves a band of height 0 above
// it.
void addQuad(Sprite& layer, const Rectangle& area, double alpha) {
    if (area.isEmpty())
        return;
    const auto quad = layer.add<Quad>(area.width, area.height, Colors::BLACK);
    quad->setPosition(area.x, area.y);
    quad->setAlpha(alpha);
}

void addCorners(Sprite& layer, const Rectangle& hole) {
    const std::array<Point, 4> corners{
        {{hole.x, hole.y}, {hole.right(), hole.y}, {hole.right(), hole.bottom()}, {hole.x, hole.bottom()}}};
    for (int index = 0; index < countOf(corners); ++index) {
        const auto corner = layer.add<Image>(uiAssetManager().getTexture(CORNER_TEXTURE));
        corner->setPosition(corners[index]);
        // The corners run clockwise from the upper left, so one texture serves all four at 0, 90,
        // 180 and 270 degrees.
        corner->setRotation(index * PI / 2);
        corner->setAlpha(ZNGETutorialView::DISABLER_ALPHA);
    }
}

Ref<Image> addRoundedShape(Sprite& layer, const ZNGETutorialBound& bound) {
    auto shape = layer.add<Image>(Texture::roundedRectangle(bound.width, bound.height, bound.radious));
    shape->setPosition(bound.x, bound.y);
    return shape;
}

} // namespace

void ZNGETutorialView::addTextsByPrefix(const std::string& prefix, int num, const Rectangle& area) {
    for (int number = 1; number <= num; ++number)
        addStepTextKey(prefix + toText(number), area);
}

void ZNGETutorialView::addStepTextKey(const std::string& key, const Rectangle& area) {
    addStepText(Locale::getInstance().getText(key), area);
}

void ZNGETutorialView::init(Ref<ZNGECustomAssetManager> assetManager) {
    _assetManager = std::move(assetManager);
    // With -1 the first nextAction finds no earlier step to close.
    _currentAction = -1;
    createDisabler();
    _disabler->setAlpha(0);
    make<FadeInAnimation>(_disabler, DISABLER_FADE_TIME, guard([this] {
                              dispatchEventWith(TUTORIAL_ACTIVE);
                              nextAction();
                          }));
}

// Steps

void ZNGETutorialView::nextAction() {
    // After completion the index stays at numActions, so a late tap or event can't complete the
    // tutorial twice.
    if (isDisposed() || _currentAction >= numActions())
        return;
    // This comes before the increment, while currentStep still names the step being left. Its time
    // is rounded to whole seconds, halves up, so 2.5 seconds count as 3.
    if (_currentAction >= 0)
        statsManager().endTutorial(_tutorialKey, currentStep(),
                                   toInt(roundHalfUp((runtime().uptime() - _stepStartTime) / date::SECOND)));
    // With three steps the index runs through 0, 1 and 2, and reaching 3 completes the tutorial.
    // Without any steps the first call completes it.
    if (++_currentAction == numActions())
        return onTutorialComplete();

    statsManager().startTutorial(_tutorialKey, currentStep());
    _stepStartTime = runtime().uptime();
    // The text comes first, so that the action finds its own step's container in
    // _currentTextContainer.
    showNextText();
    showNextInteractiveElement();
}

void ZNGETutorialView::showNextInteractiveElement() {
    const auto action = _tutorialActions.find(currentStep());
    // Runs before the action, which can therefore still change what this hook has set up.
    baseStep(action == _tutorialActions.end());
    if (action != _tutorialActions.end())
        action->second();
    // The action may have ended the tutorial and disposed this view.
    if (!isDisposed())
        stepShown();
}

void ZNGETutorialView::onTutorialComplete() {
    dispatchEventWith(TUTORIAL_FINISHED, true);
}

void ZNGETutorialView::onNext(const Ref<EventDispatcher>& sender, const std::string& type, Callback<Event&> handler) {
    sender->addEventListener(type, this, [this, handler](Event& event) {
        // The listener goes before the handler runs, so a handler that waits for the same event
        // again keeps its new listener.
        event.currentTarget()->removeEventListeners(event.type(), this);
        handler(event);
    });
}

void ZNGETutorialView::advanceOn(const Ref<EventDispatcher>& sender, const std::string& type) {
    onNext(sender, type, [this] { nextAction(); });
}

// Texts

void ZNGETutorialView::showNextText() {
    disposeAndClear(_currentTextContainer);
    _currentTextContainer = createTextContainer(_tutorialSteps[_currentAction]);
    // Touches on the text reach what lies beneath it, so a tap there can still advance.
    _currentTextContainer->setTouchable(false);
    _currentTextContainer->setAlpha(0);
    addChild(_currentTextContainer);
    make<FadeInAnimation>(_currentTextContainer, TEXT_FADE_TIME, nullptr, TEXT_DELAY);
}

void ZNGETutorialView::hideTextAnimation() {
    if (_currentTextContainer)
        make<FadeOutAnimation>(_currentTextContainer, TEXT_FADE_TIME);
}

Ref<DisplayObject> ZNGETutorialView::createTextContainer(const ZNGETutorialStep& step) {
    const auto box = make<Sprite>();
    box->setPosition(step.area.x, step.area.y);
    box->add<Quad>(step.area.width, step.area.height, TEXT_BOX_COLOR);
    // An area 200 wide leaves 190 for the text, with 5 free on either side.
    box->addChild(ZNGETextManager::getTextfield(_textFormatID, ZNGETextFormat::HALIGN_CENTER,
                                                ZNGETextFormat::VALIGN_CENTER, 0, 0,
                                                {.text = step.text,
                                                 .x = TEXT_INSET,
                                                 .y = TEXT_INSET,
                                                 .width = step.area.width - 2 * TEXT_INSET,
                                                 .height = step.area.height - 2 * TEXT_INSET}));
    return box;
}

// Dark layers

Ref<Sprite> ZNGETutorialView::replaceDisabler() {
    // The gesture belongs to the layer disposed next, so it goes first.
    removeTapGesture();
    disposeAndClear(_disabler);
    _hole.reset();
    _disabler = make<Sprite>();
    addChildAt(_disabler, 0);
    return _disabler;
}

void ZNGETutorialView::addTapGestureToDisabler(Callback<> onTap) {
    // One gesture at a time, or a tap would run the old handler as well as the new one.
    removeTapGesture();
    _tapGesture = make<TapGesture>(_disabler, onTap ? onTap : Callback<>([this] { nextAction(); }));
}

void ZNGETutorialView::createDisabler() {
    addQuad(*replaceDisabler(), {0, 0, static_cast<double>(stageWidth()), static_cast<double>(stageHeight())},
            DISABLER_ALPHA);
    addTapGestureToDisabler();
}

void ZNGETutorialView::createDisablerMask(const Rectangle& rect, bool disableInnerBounds, bool roundCorners,
                                          bool clickable) {
    Sprite& layer = *replaceDisabler();
    // Set after replaceDisabler, which clears the hole of the former layer.
    _hole = rect;
    const double width = stageWidth();
    // A hole that reaches the right or the bottom edge still has its band there, 1 unit across.
    const auto atLeastOne = [](double size) { return size == 0 ? 1 : size; };
    // Four bands frame the hole. On a stage of 800 by 600, a hole at 100, 50 of size 200 by 100
    // has a band of 800 by 50 above, 100 by 100 on the left, 800 by 450 below from y 150, and 500
    // by 100 on the right from x 300.
    addQuad(layer, {0, 0, width, rect.y}, DISABLER_ALPHA);
    addQuad(layer, {0, rect.y, rect.x, rect.height}, DISABLER_ALPHA);
    addQuad(layer, {0, rect.bottom(), width, atLeastOne(std::trunc(stageHeight() - rect.y - rect.height))},
            DISABLER_ALPHA);
    addQuad(layer, {rect.right(), rect.y, atLeastOne(width - rect.x - rect.width), rect.height}, DISABLER_ALPHA);
    // The quad can't be seen but is part of the layer, so a tap inside the hole then counts as a
    // tap on the layer.
    if (disableInnerBounds)
        addQuad(layer, rect, 0);
    if (roundCorners)
        addCorners(layer, rect);
    if (clickable)
        addTapGestureToDisabler();
}

void ZNGETutorialView::createDisablerMultiMask(const std::vector<ZNGETutorialBound>& tutBounds, bool clickable) {
    Sprite& layer = *replaceDisabler();
    const auto holes = make<Sprite>();
    const double width = stageWidth();
    const double height = stageHeight();
    addQuad(*layer.add<MaskedSprite>(holes, true), {0, 0, width, height}, DISABLER_ALPHA);
    // The mask reaches from the left edge to below the stage.
    addQuad(*holes, {0, 0, 1, height}, 1);
    addQuad(*holes, {0, height, width, 1}, 1);
    for (const ZNGETutorialBound& bound : tutBounds) {
        addRoundedShape(*holes, bound);
        // The shape in the mask only cuts the hole; this invisible twin in the layer catches the
        // taps on it.
        const auto catcher = addRoundedShape(layer, bound);
        catcher->setAlpha(0);
        // The bound is copied, since the caller's list may be gone by the time of the tap. Its
        // dispatcher is held weakly, and once that is gone the tap just advances.
        make<TapGesture>(catcher, [this, bound] {
            // Sent before the step changes, so listeners still find the step that the hole belongs
            // to.
            if (bound.dispatcher)
                bound.dispatcher->dispatchEventWith(bound.eventId, true, bound.bundle);
            nextAction();
        });
        addIndicator(bound);
    }
    if (clickable)
        addTapGestureToDisabler();
}

int ZNGETutorialView::stageWidth() {
    return ZNGEScreenView::stageWidth();
}

int ZNGETutorialView::stageHeight() {
    return ZNGEScreenView::stageHeight();
}

} // namespace velkaro
