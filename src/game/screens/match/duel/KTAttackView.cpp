/*
 * Runs one duel as a timed sequence over three layers: heroes, bars and impacts. The user's half
 * rebuilds the layers and the rival's half plays on top of it, then leads to the resolution by
 * itself, unless the tutorial holds it. Two flags guard the order: `_working` blocks a half while
 * another is running, and `_hasUserHalf` blocks the rival's half and the resolution until there is
 * something to add to. The bars drive the impacts through a callback, and the heroes' last event
 * is passed on as the view's own.
 */
#include "game/screens/match/duel/KTAttackView.h"

#include "framework/zngameengine/assets/ZNGECustomAssetManager.h"
#include "framework/zngameengine/utils/StageLayoutUtils.h"
#include "game/match/KTGameModel.h"
#include "game/models/tutorial/LHTutorialManager.h"
#include "game/screens/match/duel/KTAttackBarsContainer.h"
#include "game/screens/match/duel/KTAttackHeroesContainer.h"
#include "game/screens/match/duel/KTAttackImpactsContainer.h"
#include "platform/runtime/FrameClock.h"

#include <algorithm>

namespace velkaro {

namespace {

constexpr double USER_DELAY = 0.3;
constexpr double BARS_DELAY = 0.2;
constexpr double RESOLVE_DELAY = 1.5;
constexpr double RESOLVE_TAB_DELAY = 0.3;
constexpr double RESOLVE_HEROES_DELAY = 0.4;

// Above the bottom of the pitch. The gauge and its tab clear the possession indicator.
constexpr double HEROES_POS_Y = 297;
constexpr double ATTACK_BARS_Y = 62;
constexpr double IMPACTS_Y = 102;

} // namespace

KTAttackView::KTAttackView(Ref<ZNGECustomAssetManager> assetManager, int visibleHeight, int maxDamage)
    : _assetManager(std::move(assetManager)), _visibleHeight(visibleHeight), _maxDamage(maxDamage) {
    setTouchable(false);
}

// Beyond the limit the gauge has no further swing to show, so larger factors are cut off at either
// end.
double KTAttackView::getAdjustedResultFactor(double userValue, double rivalValue) {
    constexpr double LIMIT = KTAttackBarsContainer::FULL_SWING_FACTOR;
    return std::clamp(KTGameModel::getResultFactor(userValue, rivalValue), -LIMIT, LIMIT);
}

double KTAttackView::result() const {
    return KTGameModel::getResult(_userDamage, _rivalDamage);
}

// Disposing the old bars also cancels the steps still waiting in `after()`, so nothing from an
// earlier duel reaches the new layers. Clearing both flags makes the view ready for a user's half.
void KTAttackView::reset() {
    disposeChildren();
    _working = false;
    _hasUserHalf = false;
    const double middle = StageLayoutUtils::stageWidth() / 2;

    _heroes = add<KTAttackHeroesContainer>(_assetManager);
    _heroes->setY(_visibleHeight - HEROES_POS_Y);
    _heroes->addEventListener(KTAttackEventTypes::ATTACK_FINISHED, this,
                              [this] { dispatchEventWith(KTAttackEventTypes::ATTACK_FINISHED); });

    // `_impacts` is read when a bar reports, not when the callback is made, so it may be created
    // after the bars. That order also draws the numbers above the gauge.
    _bars = add<KTAttackBarsContainer>(_assetManager, _maxDamage, [this](int damage, int direction, bool persist) {
        _impacts->startImpact(damage, direction, persist);
    });
    _bars->setPosition(middle, _visibleHeight - ATTACK_BARS_Y);
    _bars->addEventListener(KTAttackEventTypes::BARS_ANIMS_FINISHED, this, [this] { _working = false; });

    _impacts = add<KTAttackImpactsContainer>(_assetManager);
    _impacts->setPosition(middle, _visibleHeight - IMPACTS_Y);
}

void KTAttackView::showUserAttack(const std::string& heroId, int damage) {
    if (_working)
        return;
    reset();
    _working = true;
    _hasUserHalf = true;
    _userDamage = damage;
    _bars->init();
    // Counted from the call, the hero starts at 0.3 s and the bars at 0.3 + 0.2 = 0.5 s.
    after(USER_DELAY, [this, heroId] { _heroes->startUser(heroId); });
    after(USER_DELAY + BARS_DELAY, [this, damage] { _bars->start(KTAttackBarsContainer::Side::User, damage); });
}

void KTAttackView::showRivalAttack(const std::string& heroId, int damage) {
    if (_working || !_hasUserHalf)
        return;
    _working = true;
    _rivalDamage = damage;
    _heroes->startRival(heroId);
    after(BARS_DELAY, [this, damage] { _bars->start(KTAttackBarsContainer::Side::Rival, damage); });
    // This is counted from the start of the rival's half, not from the end of the bars. Without
    // the tutorial the tab resolves at 1.5 + 0.3 = 1.8 s and the heroes leave at 1.9 s.
    after(RESOLVE_DELAY, [this] { preResolve(); });
}

void KTAttackView::preResolve() {
    // In this tutorial step the duel stops here, and goes on only when `resolve()` is called from
    // outside.
    if (lhTutorialManager().tutorialInProgress(LHTutorialKeys::GAMEPLAY_FIRST_MOVE))
        dispatchEventWith(KTAttackEventTypes::WAITING_RESOLUTION);
    else
        resolve();
}

void KTAttackView::resolve() {
    // A tutorial may still hold the continuation of a duel that has been closed.
    if (isDisposed() || !_hasUserHalf)
        return;
    _bars->resolve();
    _impacts->resolve();
    after(RESOLVE_TAB_DELAY, [this] { _bars->resolveTab(_userDamage, _rivalDamage); });
    after(RESOLVE_HEROES_DELAY, [this] { _heroes->resolve(); });
}

void KTAttackView::after(double seconds, Callback<> step) {
    // The bars own the delay because they are replaced on each reset, whereas the view lives on.
    // So this may only be called once `reset()` has made them.
    frameClock().delayCall(_bars.get(), seconds, std::move(step));
}

} // namespace velkaro
