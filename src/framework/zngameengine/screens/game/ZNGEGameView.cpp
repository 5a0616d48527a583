/*
 * Builds the one-against-one match screen and shows the outcome of attacks on it. The first hero
 * of each side gets an interface view and an action view, stored by hero id, and the board follows
 * half a second later. The game must be set before the build, since the heroes are read from it.
 * Attacks then look up the views by id, animate both heroes and update the defender's points.
 */
#include "framework/zngameengine/screens/game/ZNGEGameView.h"

#include "framework/znengine/ZNEngine.h"
#include "framework/znengine/ZNGlobalModel.h"
#include "framework/zngameengine/game/ZNGEGem.h"
#include "framework/zngameengine/screens/game/ZNGEHeroActionView.h"
#include "framework/zngameengine/screens/game/ZNGEHeroInterfaceView.h"
#include "platform/core/Log.h"
#include "platform/runtime/FrameClock.h"

namespace velkaro {

namespace {

constexpr double BOARD_DELAY = 0.5;

} // namespace

int ZNGEGameView::turn() const {
    return ZNEngine::turn();
}

void ZNGEGameView::resolveAttack(const ZNGEAttackVO& attack) {
    showAttack(attack);
    updateHeroHPs(attack.deffendingHeroId, attack.deffendingHeroNewHPs);
}

void ZNGEGameView::showAttack(const ZNGEAttackVO& attack) {
    if (const Ref<ZNGEHeroActionView> attacker = valueOrDefault(_heroActionViews, attack.attackingHeroId))
        attacker->animAttack(attack);
    if (const Ref<ZNGEHeroActionView> defender = valueOrDefault(_heroActionViews, attack.deffendingHeroId))
        defender->animDeffense(attack);
}

void ZNGEGameView::updateHeroHPs(const std::string& heroId, int newHPs) {
    log::debug("ID={}", heroId);
    if (const Ref<ZNGEHeroView> view = valueOrDefault(_heroInterfaceViews, heroId))
        view->updateHPs(newHPs);
}

// There is no animation here, so the callback runs as soon as the engine has been told; an
// override can delay it.
void ZNGEGameView::changeTurns(Callback<> onCompleteAnimation) {
    _znEngine->changeTurn();
    onCompleteAnimation();
}

void ZNGEGameView::initializeUIComponents(Callback<> onComplete) {
    // Places a view at its start and hands the end position to `init()`. It returns the same type
    // it was given, so one helper serves both maps.
    const auto mount = [this]<class View>(Ref<View> view, const Ref<ZNGEHeroVO>& hero, double delay, Point start,
                                          Point end, Point delta) {
        view->setPosition(start);
        view->init(assetManager(), hero, delay, end, delta);
        return view;
    };
    // Each side needs at least one hero; further heroes get no view here, and attacks pass over
    // them.
    const Ref<ZNGEHeroVO>& user = userHeroes().at(0);
    const Ref<ZNGEHeroVO>& rival = rivalHeroes().at(0);
    _heroInterfaceViews[user->id()] =
        mount(add<ZNGEHeroInterfaceView>(), user, 0, USER_INTERFACE_INITIAL_POS, USER_INTERFACE_ENDING_POS, {});
    _heroInterfaceViews[rival->id()] = mount(add<ZNGEHeroInterfaceView>(), rival, RIVAL_DELAY,
                                             RIVAL_INTERFACE_STARING_POS, RIVAL_INTERFACE_ENDING_POS, RIVAL_DELTA);
    _heroActionViews[user->id()] =
        mount(add<ZNGEHeroActionView>(), user, USER_HERO_DELAY, USER_HERO_STARTING_POS, USER_HERO_ENDING_POS, {});
    _heroActionViews[rival->id()] =
        mount(add<ZNGEHeroActionView>(), rival, RIVAL_HERO_DELAY, RIVAL_HERO_STARTING_POS, RIVAL_HERO_ENDING_POS, {});

    // The delay equals `RIVAL_HERO_DELAY`, the longest of the heroes' start delays. Completion is
    // reported only after `initZNEngine()`, so whoever waits for it finds `znEngine()` filled.
    frameClock().delayCall(this, BOARD_DELAY, [this, onComplete] {
        initZNEngine();
        onComplete();
    });
}

void ZNGEGameView::initZNEngine() {
    // These settings are shared and not passed to the engine, so they must be in place before it
    // is created and loads its resources.
    ZNGlobalModel& settings = ZNGlobalModel::instance();
    settings.atlasGemsPath = GEMS_FOLDER;
    settings.atlasGemsName = GEMS_ATLAS;
    settings.gemsPartycleSystemName = GEMS_PARTICLES;
    // The match controller casts the board's gems to `ZNGEGem` to reach their modifiers, so the
    // board has to make them of this class.
    settings.gemClass = gemClassOf<ZNGEGem>();
    _znEngine = add<ZNEngine>();
    _znEngine->loadResources();
    _znEngine->addEventListener(ZNEventTypes::GEM_SELECTED, this, &ZNGEGameView::onZNEngineGemSelected);
}

} // namespace velkaro
