/*
 * Runs the parts of a hero tile that change while it is on show: health, frame, drink button,
 * power effect and dragging. setData and the drink icon switch go through redrawAll, which forgets
 * the last health shown and invalidates. Timing ticks reach updateHP, which works only when the
 * health to show differs, and hands the tired state on to the frame and the drink button. Taps,
 * drags and the drink button leave as events for others to handle. The labels and the frame image
 * must exist before the methods that update them run.
 */
#include "game/screens/common/views/KTHeroListItem.h"

#include "framework/zngameengine/assets/ZNGECustomAssetManager.h"
#include "framework/zngameengine/managers/ZNGEGameManager.h"
#include "framework/zngameengine/models/ZNGEGlobalModel.h"
#include "framework/zngameengine/services/ZNGETimingService.h"
#include "game/globals/KTConstants.h"
#include "game/gui/Pieces.h"
#include "game/models/vo/KTHeroVO.h"
#include "game/screens/common/views/KTHeroListItemDragger.h"
#include "platform/core/Log.h"
#include "platform/display/FrameClip.h"
#include "platform/gestures/Gestures.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"

#include <algorithm>

namespace velkaro {

namespace {

constexpr const char* POWERED_ANIM_NAME = "powered";
constexpr double POWERED_FRAME_RATE = 20;
constexpr Point POWER_ANIM_POS{-25, -35};

constexpr double DRAG_TIME = 0.15;
// The indicator covers only the last 0.05 seconds of the hold, so a quick tap ends before it
// appears.
constexpr double SHOW_DRAG_INDICATOR_START_DELAY = 0.1;
constexpr Point DRAG_INDICATOR_POSITION{44, -14};

constexpr double DRINK_SHRINK_SECONDS = 0.2;
constexpr double BURST_SECONDS = 0.5;
constexpr double BURST_START_SCALE = 0.5;
constexpr double BURST_END_SCALE = 2;

} // namespace

void KTHeroListItem::construct() {
    LayoutGroup::construct();
    _container = add<Sprite>();
    _dragIndicatorContainer = add<Sprite>();
    // The indicator lies over the tile, and must not take the touch that it is timing.
    _dragIndicatorContainer->setTouchable(false);
    timingService().addEventListener(ZNGETimingService::TICK_EVENT, this, &KTHeroListItem::onTick);
    addGestures();
}

KTHeroListItem::Pictures KTHeroListItem::pictures() const {
    return {"moduloinfo1c", "moduloinfod", "modulopotenciado", "anonymous_face"};
}

void KTHeroListItem::setData(Ref<ZNGEHeroVO> hero) {
    _hero = std::move(hero);
    redrawAll();
}

void KTHeroListItem::setDisplayEnergyDrinkIcon(bool display) {
    _displayEnergyDrinkIcon = display;
    redrawAll();
}

// Clearing the health makes the next updateHP run in full. Otherwise a new hero with the same
// health as the last would keep the old frame and drink button.
void KTHeroListItem::redrawAll() {
    _currentHealth.reset();
    invalidate();
}

void KTHeroListItem::setImageTexture(const Ref<Texture>& texture) {
    if (!texture)
        log::debug("A hero tile has no face, and shows the placeholder");
    confirmImageTexture(texture ? texture : guiTexture(pictures().noImage));
}

std::string KTHeroListItem::lineup() const {
    return _hero.as<KTHeroVO>()->lineup();
}

void KTHeroListItem::updateLabels() {
    _nameLabel->setText(_hero->shortName());
    _levelLabel->setText(toText(_hero->currentLevel()));
    _demarcationLabel->setText(KTConstants::demarcationTypeToAbbrLocaleString(lineup()));
}

void KTHeroListItem::disableUpdateHealth() {
    timingService().removeEventListeners(ZNGETimingService::TICK_EVENT, this);
}

// construct subscribes to the ticks without creating the label, so a tick may come before there is
// anything to update.
void KTHeroListItem::onTick() {
    if (_hero && _hpLabel)
        updateHP();
}

// Adds the health regained so far, capped by what is missing. With 70 of 100 and an increase of 20
// the tile shows 90 and is tired; with an increase of 50 it shows 100 and is not.
void KTHeroListItem::updateHP() {
    const int maximum = _hero->maxHP();
    const int missing = maximum - _hero->currentHP();
    const int shown = _hero->currentHP() + std::min(gameManager().getHeroesHealthIncrease(), missing);
    if (shown == _currentHealth)
        return;

    _currentHealth = shown;
    const bool tired = shown < maximum;
    _hpLabel->setText(toText(shown) + "/" + toText(maximum));
    setHPEffect(tired);
    updateEnergyDrink(_displayEnergyDrinkIcon && tired);
    updateFrameTexture(tired);
    invalidate(STATE);
}

bool KTHeroListItem::isPowered() const {
    return globalModel().poweredFactorByHeroKey(_hero->templateID()) > 1;
}

// Power outranks tiredness: a hero who is both gets the powered frame.
void KTHeroListItem::updateFrameTexture(bool tired) {
    const Pictures names = pictures();
    showTexture(*_frameImage, guiTexture(isPowered() ? names.poweredFrame : tired ? names.tiredFrame : names.frame));
}

void KTHeroListItem::updatePowerEffect() {
    if (!isPowered()) {
        disposeAndClear(_poweredAnimation);
        return;
    }
    // A clip that is already playing is kept, so that repeated updates don't restart it.
    if (_poweredAnimation)
        return;
    _poweredAnimation = make<FrameClip>(uiAssetManager().getTextures(POWERED_ANIM_NAME), POWERED_FRAME_RATE);
    _poweredAnimation->setPosition(POWER_ANIM_POS);
    _poweredAnimation->setTouchable(false);
    // Index 0 puts the effect behind the rest of the tile.
    _container->addChildAt(_poweredAnimation, 0);
}

// Creates the button on first use, so its listener is attached once. Since updateEnergyDrink comes
// through here, even hiding the button creates it.
const Ref<Button>& KTHeroListItem::getEnergyDrinkIcon() {
    if (!_energyDrinkIcon) {
        _energyDrinkIcon = make<Button>();
        _energyDrinkIcon->addEventListener(Event::TRIGGERED, this, &KTHeroListItem::onEnergyDrink);
    }
    return _energyDrinkIcon;
}

void KTHeroListItem::updateEnergyDrink(bool visible) {
    getEnergyDrinkIcon()->setVisible(visible);
}

void KTHeroListItem::onEnergyDrink(Event& event) {
    // The button's own event ends here, and listeners further up get ENERGY_DRINK_EVENT with the
    // hero instead.
    event.stopImmediatePropagation();
    dispatchEventWith(ENERGY_DRINK_EVENT, true, _hero);
}

// Hides the skin and plays two images in its place: the drink shrinks away in 0.2 seconds while
// the burst grows from half to double size and fades over 0.5. The burst lasts longer, so its end
// finishes the whole effect.
void KTHeroListItem::animateDrinkButton(Callback<> callback) {
    const Ref<Button> button = getEnergyDrinkIcon();
    const Ref<DisplayObject> skin = button->defaultSkin();
    if (skin)
        skin->setAlpha(0);

    const Point center{button->actualWidth() / 2, button->actualHeight() / 2};
    const auto drink = addCenteredImage(*button, guiTexture(ENERGY_DRINK_ICON_IMAGE_NAME), center);
    const auto burst = addCenteredImage(*button, guiTexture("header_drink_flash"), center);
    burst->setScale(BURST_START_SCALE);
    tween(this, drink, DRINK_SHRINK_SECONDS).scale(0).ease(easing::LINEAR);

    // The screen waits for the end, even when it has replaced this tile meanwhile.
    tween(nullptr, burst, BURST_SECONDS).scale(BURST_END_SCALE).alpha(0).ease("easeOut").onComplete([=] {
        drink->dispose();
        burst->dispose();
        // The tile may be reused for another tired hero.
        if (skin)
            skin->setAlpha(1);
        // Called last, so that it finds the two images gone and the skin back.
        callback();
    });
}

void KTHeroListItem::addGestures() {
    make<TapGesture>(_container, [this] {
        endPressTiming();
        dispatchEventWith(TOUCH_ITEM_EVENT, true, data());
    });
    // A swipe with any vertical movement starts the drag at once, without waiting for the long
    // press; a purely horizontal one does not.
    make<SwipeGesture>(_container, [this](const Swipe& swipe) {
        if (swipe.offset.y != 0 && isDraggable())
            startDrag(swipe.location);
    });
}

// Switching on twice keeps the gesture in place. Switching off also ends the timing, since a press
// may be under way.
void KTHeroListItem::setIsDraggable(bool draggable) {
    if (!draggable) {
        disposeAndClear(_longPress);
        endPressTiming();
    } else if (!_longPress) {
        const auto takeTouch = [this](Point) {
            startPressTiming();
            return true;
        };
        _longPress = make<LongPressGesture>(this, DRAG_TIME,
                                            LongPressGesture::Handlers{.takesTouch = takeTouch,
                                                                       .onBegan = guard(&KTHeroListItem::startDrag),
                                                                       .onFailed = [this] { endPressTiming(); }});
    }
}

// Both the long press and the swipe end up here. The indicator goes before the event is sent, so
// listeners find the tile without it.
void KTHeroListItem::startDrag(Point position) {
    endPressTiming();
    dispatchEventWith(DRAG_ITEM_EVENT, true, DragStart{position.x, position.y, _hero});
}

void KTHeroListItem::startPressTiming() {
    _pressTime = 0;
    addEventListener(Event::ENTER_FRAME, this, &KTHeroListItem::updateDragIndicator);
}

// Adds up the frame times since the press began. The dial first appears about two thirds full, as
// 0.1 of 0.15 seconds have passed; at 0.12 it stands at 0.8, and it stops at 1.
void KTHeroListItem::updateDragIndicator(Event& frame) {
    _pressTime += frame.data().as<double>();
    if (_pressTime <= SHOW_DRAG_INDICATOR_START_DELAY)
        return;
    if (!_dragIndicator) {
        _dragIndicator = _dragIndicatorContainer->add<KTHeroListItemDragger>(uiAssetManager());
        _dragIndicator->setPosition(DRAG_INDICATOR_POSITION);
    }
    _dragIndicator->setValue(std::min(1.0, _pressTime / DRAG_TIME));
}

// A tap, a drag, a failed press and switching dragging off all come here, whether or not the
// indicator has appeared yet.
void KTHeroListItem::endPressTiming() {
    removeEventListener(Event::ENTER_FRAME, this, &KTHeroListItem::updateDragIndicator);
    disposeAndClear(_dragIndicator);
}

} // namespace velkaro
