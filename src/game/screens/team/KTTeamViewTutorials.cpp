/*
 * Starts the lineup view's guided hints. Each entry method finds the display object to point at,
 * on a lineup tile, on the bench or on a button, builds a tutorial around it and hands that to the
 * tutorial manager under a key. The lineup is searched before the bench, and a bench hero is
 * scrolled into view first, since its tile can only be pointed at once it exists.
 */
#include "framework/zngameengine/managers/ZNGEGameManager.h"
#include "framework/zngameengine/models/ZNGESavegameModel.h"
#include "game/gui/KTButton.h"
#include "game/models/tutorial/LHTutorialManager.h"
#include "game/models/vo/KTHeroVO.h"
#include "game/screens/common/tutorial/KTNavigationTutorials.h"
#include "game/screens/common/views/KTHeroListItem.h"
#include "game/screens/team/KTTeamView.h"
#include "game/screens/team/KTTutorialDrink.h"
#include "game/screens/team/KTTutorialTeamSlots.h"
#include "platform/ui/List.h"

#include <algorithm>

namespace velkaro {

void KTTeamView::tutorialDrink() {
    const auto tired = currentSavegame().heroTired();
    // Without a tired hero the test fails for each tile, so `item` stays null and no tutorial is
    // shown.
    const auto item = findMainItem([&](const ZNGEHeroVO& hero) { return tired && hero.id() == tired->id(); });
    if (!item)
        return;
    const auto tutorial = make<KTTutorialDrink>(tired, item);
    // The drink is given on the tutorial's copy of the tile, so its event has to be led to this
    // view's handler.
    tutorial->addEventListener(GIVE_ENERGY_DRINK_EVENT, this, &KTTeamView::onEnergyDrink);
    lhTutorialManager().showTutorial(*this, LHTutorialKeys::UI_DRINKS, tutorial);
}

void KTTeamView::tutorialTeamSlots() {
    const auto firstOnBench = revealReserveItem([](const ZNGEHeroVO&) { return true; });
    // The first empty place has the count of heroes as its index: with two heroes it is 2, the
    // third tile. `canFillAPlace` has already ruled out a full lineup, so `at` stays in range.
    const Ref<DisplayObject> emptyPlace = canFillAPlace() ? _mainItems.at(countOf(_mainHeroes)) : nullptr;
    const auto tutorial = make<KTTutorialTeamSlots>(firstOnBench, _mainItems.at(1), emptyPlace);
    // The second step speaks of the lineup's places.
    tutorial->setTopic([this, guarded = Weak(this)](int step) {
        std::vector<Rectangle> places;
        // The callback may outlive the view, so the weak handle is tested before `_mainItems` is
        // touched.
        if (step == 2 && guarded.lock())
            for (const auto& item : _mainItems)
                places.push_back(item->stageBounds());
        return places;
    });
    lhTutorialManager().showTutorial(*this, LHTutorialKeys::UI_TEAM_SLOTS, tutorial);
}

bool KTTeamView::canFillAPlace() const {
    // A free place alone is not enough: the bench also needs a hero who is not excluded from the
    // chapter and whose key is not yet in the lineup. A negative index means not found.
    return countOf(_mainHeroes) < MAIN_HEROES_MAX_ELEMENTS && std::ranges::any_of(_reserveHeroes, [this](auto& hero) {
               return !gameManager().isExcludedHeroForSelectedChapter(hero->templateID()) &&
                      KTHeroVO::heroKeyIsInList(_mainHeroes, *hero) < 0;
           });
}

void KTTeamView::tutorialGoReserve() {
    lhTutorialManager().showTutorial(*this, LHTutorialKeys::UI_STEP,
                                     make<KTTutorialGoReserve>(_reserveButton, GO_TO_NEXT_SCREEN_EVENT));
}

void KTTeamView::tutorialGoCharacter() {
    // Empty places have tiles too, so `front()` alone would point at a place without a hero.
    pointAtItem(_mainHeroes.empty() ? nullptr : _mainItems.front());
}

void KTTeamView::tutorialGoCharacterEvolve() {
    pointAtHero([](const ZNGEHeroVO& hero) {
        return hero.canEvolve() && currentClientData().isPendingHeroByTemplateID(hero.templateID());
    });
}

void KTTeamView::tutorialGoCharacterPower() {
    pointAtHero([](const ZNGEHeroVO& hero) { return hero.availablePowerLevels() > 0; });
}

void KTTeamView::pointAtHero(const HeroTest& wanted) {
    const auto item = findMainItem(wanted);
    pointAtItem(item ? item : revealReserveItem(wanted));
}

// The bench is held still meanwhile: a swipe from the hole would carry the hero away from under it.
void KTTeamView::pointAtItem(const Ref<KTHeroListItem>& item) {
    _reserveList->setHorizontalScrollPolicy(ScrollPolicy::Off);
    lhTutorialManager().showTutorial(*this, LHTutorialKeys::UI_STEP,
                                     make<KTTutorialGoCharacter>(item, SELECTED_HERO_EVENT),
                                     guard([this] { _reserveList->setHorizontalScrollPolicy(ScrollPolicy::Auto); }));
}

Ref<KTHeroListItem> KTTeamView::revealReserveItem(const HeroTest& wanted) {
    const auto found = std::ranges::find_if(_reserveHeroes, [&](const auto& hero) { return wanted(*hero); });
    if (found == _reserveHeroes.end())
        return nullptr;
    // The add item stands before the first hero.
    const int entry = static_cast<int>(found - _reserveHeroes.begin()) + 1;
    // The hero at index 3 is entry 4 and so in column 4 / 2 = 2; the hero at index 0 is entry 1
    // and shares column 0 with the add item.
    _reserveList->scrollToDisplayIndex(entry / RESERVE_ELEMENTS_PER_COLUMN);
    // Applies the scroll at once, so that the search below can find a tile that has only just come
    // into view.
    _reserveList->validate();
    // Compares ids rather than calling `wanted` again, which could match another hero's tile.
    return findReserveItem([&](const ZNGEHeroVO& hero) { return hero.id() == (*found)->id(); });
}

} // namespace velkaro
