/*
 * Runs a three-step lesson on a big copy of the hero's tile, laid over the place of the real one.
 * Step 1 shows the copy half faded and out of reach, step 2 lights it up and waits for the drink,
 * and step 3 closes the lesson. Step 2 ends either by the drink or because the drink button has
 * vanished, and both ways run through `leaveStep2`.
 */
#include "game/screens/team/KTTutorialDrink.h"

#include "framework/zngameengine/assets/ZNGECustomAssetManager.h"
#include "game/screens/common/tutorial/KTHandComponent.h"
#include "game/screens/team/HeroPictures.h"
#include "game/screens/team/KTTeamView.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"

namespace velkaro {

namespace {

constexpr const char* TUTORIAL_PREFIX = "art_drink_";
constexpr int NUMS_TUTORIAL = 3;

constexpr double DIALOG_MARGIN_TOP = 300;
constexpr double DIALOG_MARGIN_HORIZONTAL = 20;
constexpr double DIALOG_HEIGHT = 200;
constexpr double NARRATOR_WIDTH = 200;
constexpr double NARRATOR_OVERLAP = 50;
constexpr double FINGER_X = KTHeroListItemBig::WIDTH - 25;

constexpr double WAITING_ALPHA = 0.5;
constexpr double FADE_IN_TIME = 0.5;
constexpr double FADE_OUT_TIME = 0.25;

} // namespace

// The tile's position is read once, here. `_position` must stay declared before `_dialogBounds`,
// whose initialiser uses it: a tile at y = 100 puts the dialog at 400 and its bottom at 600.
KTTutorialDrink::KTTutorialDrink(Ref<ZNGEHeroVO> hero, const Ref<DisplayObject>& item)
    : _hero(std::move(hero)),
      _position(item->localToGlobal()), _dialogBounds{DIALOG_MARGIN_HORIZONTAL, _position.y + DIALOG_MARGIN_TOP,
                                                      stageWidth() - 2 * DIALOG_MARGIN_HORIZONTAL, DIALOG_HEIGHT} {
    addTextsByPrefix(TUTORIAL_PREFIX, NUMS_TUTORIAL, _dialogBounds);
    addAction(1, [this] { onStep1(); });
    addAction(2, [this] { onStep2(); });
    addAction(3, [this] { onStep3(); });
}

void KTTutorialDrink::onStep1() {
    _heroItem = add<KTHeroListItemBig>();
    showHero(*_heroItem, _hero, *_assetManager);
    _heroItem->disableUpdateHealth();
    _heroItem->setPosition(_position);
    _heroItem->setAlpha(WAITING_ALPHA);
    _heroItem->setTouchable(false);
    showNarrator(NARRATOR_WIDTH, _dialogBounds.bottom() - NARRATOR_OVERLAP);
    keepClear(_heroItem->bounds());
}

void KTTutorialDrink::onStep2() {
    const double drinkY = _heroItem->getEnergyDrinkIcon()->stageBounds().center().y;
    _hand = showHand(KTHandComponent::DIRECTION_W, {_position.x + FINGER_X, drinkY});
    keepClear(_heroItem->bounds());
    // A tap must no longer lead on, or the player could pass this step without giving the drink.
    removeTapGesture();
    _heroItem->setTouchable(true);
    tween(this, _heroItem, FADE_IN_TIME).alpha(1).ease(easing::LINEAR);
    _heroItem->addEventListener(KTHeroListItem::ENERGY_DRINK_EVENT, this, &KTTutorialDrink::onEnergyDrink);
    // Checked on each frame, because the button can vanish without any touch.
    addEventListener(Event::ENTER_FRAME, this, &KTTutorialDrink::skipIfRested);
}

void KTTutorialDrink::onEnergyDrink() {
    // The hero travels as the event's data, which the listener needs to know whom to give the
    // drink.
    dispatchEventWith(KTTeamView::GIVE_ENERGY_DRINK_EVENT, true, _hero);
    leaveStep2();
}

// Stamina comes back by itself, and takes the only way on with it.
void KTTutorialDrink::skipIfRested() {
    const Ref<Button>& drink = _heroItem->getEnergyDrinkIcon();
    // The button can be hidden by itself or along with its parent, so both are tested.
    if (!drink->visible() || !drink->parent()->visible())
        leaveStep2();
}

void KTTutorialDrink::leaveStep2() {
    // Both ways out are closed before `nextAction`. A frame check left in place would find the
    // button hidden again and advance a second time.
    removeEventListener(Event::ENTER_FRAME, this, &KTTutorialDrink::skipIfRested);
    _heroItem->removeEventListener(KTHeroListItem::ENERGY_DRINK_EVENT, this, &KTTutorialDrink::onEnergyDrink);
    _heroItem->setTouchable(false);
    tween(this, _heroItem, FADE_OUT_TIME).alpha(0).ease(easing::LINEAR);
    tween(this, _hand, FADE_OUT_TIME).alpha(0).ease(easing::LINEAR);
    nextAction();
}

void KTTutorialDrink::onStep3() {
    createDisabler();
}

} // namespace velkaro
