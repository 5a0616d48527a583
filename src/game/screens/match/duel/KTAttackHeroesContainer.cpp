/*
 * Slides the two heroes of a duel in from the sides of the stage and out again. Both entrances
 * share slideIn, where a facing of 1 or -1 mirrors the picture and picks the edge. Since a
 * mirrored picture extends leftward from its x, x is the outer edge for either hero, and the sign
 * of scaleX later tells resolve which way is out.
 */
#include "game/screens/match/duel/KTAttackHeroesContainer.h"

#include "framework/zngameengine/assets/ZNGEAssetsData.h"
#include "framework/zngameengine/assets/ZNGECustomAssetManager.h"
#include "framework/zngameengine/utils/StageLayoutUtils.h"
#include "game/globals/KTQuality.h"
#include "game/gui/Pieces.h"
#include "game/screens/match/duel/KTAttackEventTypes.h"
#include "platform/display/Filters.h"
#include "platform/tween/Tween.h"

#include <algorithm>
#include <cmath>

namespace velkaro {

namespace {

constexpr double HERO_ANIM_DURATION = 0.5;
constexpr double RESOLVE_ANIM_DURATION = 0.5;
constexpr double HERO_SHADOW_DURATION = 0.76;
constexpr double HERO_SHADOW_SCALE = 1.21;
constexpr double HERO_SHADOW_ALPHA = 0.6;
constexpr double HERO_DELTA_END = 0;
constexpr double EXIT_MARGIN = 50;
constexpr Size PLACEHOLDER_SIZE{136, 204};

// A picture's scale and top on two reference stages; any other stage lies on the line through them.
constexpr double BASE_HEIGHT_I4 = 960;
constexpr double BASE_SCALE_I4 = 0.5387205387205387;
constexpr double BASE_POS_I4 = 136;
constexpr double BASE_HEIGHT_I5 = 1136;
constexpr double BASE_SCALE_I5 = 1;
constexpr double BASE_POS_I5 = 0;
/// Beyond it the pictures stop growing, or one hero would hide the other.
constexpr double TALLEST_STAGE = 1210;

double forThisStage(double onShortStage, double onTallStage) {
    const double height = std::min(StageLayoutUtils::stageHeight(), TALLEST_STAGE);
    // A stage 1048 high lies halfway, giving a scale of about 0.77 and a top of 68. The share is
    // not held between 0 and 1: at the cap of 1210 it is about 1.42, so the scale is about 1.19
    // and the top is negative.
    const double share = (height - BASE_HEIGHT_I4) / (BASE_HEIGHT_I5 - BASE_HEIGHT_I4);
    return onShortStage + share * (onTallStage - onShortStage);
}

} // namespace

KTAttackHeroesContainer::KTAttackHeroesContainer(Ref<ZNGECustomAssetManager> assetManager)
    : _assetManager(std::move(assetManager)) {}

void KTAttackHeroesContainer::startUser(const std::string& id) {
    _userImage = slideIn(id, 1);
}

void KTAttackHeroesContainer::startRival(const std::string& id) {
    _rivalImage = slideIn(id, -1);
}

Ref<Image> KTAttackHeroesContainer::slideIn(const std::string& id, int facing) {
    const Ref<Texture> art = textureOf(
        _assetManager.get(), ZNGEAssetsData::getAssetNameFromTemplate(ZNGEAssetsData::ASSETS_HERO_ATTACK_PATH, id));
    // Missing art is replaced by a plain rectangle, so the duel runs on with something to move.
    auto hero = make<Image>(art ? art : Texture::fromColor(PLACEHOLDER_SIZE.width, PLACEHOLDER_SIZE.height));
    const double scale = forThisStage(BASE_SCALE_I4, BASE_SCALE_I5);
    hero->setScaleX(scale * facing);
    hero->setScaleY(scale);
    hero->setAlpha(0);

    const double edge = facing > 0 ? 0 : StageLayoutUtils::stageWidth();
    const double restingX = edge + HERO_DELTA_END * facing;
    // Starts just outside the stage: on one 640 wide, a rival 300 wide begins at x 940 and comes
    // to rest at 640, covering 340 to 640.
    hero->setPosition(edge - hero->width() * facing, toInt(forThisStage(BASE_POS_I4, BASE_POS_I5)));
    // The ghost is added before the hero and so lies behind it.
    if (KTQuality::isHigh())
        addGhost(*hero, restingX);
    addChild(hero);
    tween(this, hero, HERO_ANIM_DURATION).x(restingX).alpha(1).ease(easing::CUBIC_OUT);
    return hero;
}

void KTAttackHeroesContainer::addGhost(const Image& hero, double restingX) {
    const auto ghost = add<Image>(hero.texture());
    ghost->alignPivot();
    ghost->setScaleX(hero.scaleX());
    ghost->setScaleY(hero.scaleY());
    // The ghost swells about its centre, half a width inward from the hero's outer edge: 490 for a
    // rival resting at 640 and 300 wide. It needs restingX because the hero has not slid in yet.
    ghost->setPosition(restingX + std::copysign(hero.width() / 2, hero.scaleX()), hero.y() + hero.height() / 2);
    ghost->setFilter(brightnessFilter(1));
    // Stays invisible through the delay, which lasts as long as the hero's entrance; onStart then
    // reveals it.
    ghost->setAlpha(0);
    tween(this, ghost, HERO_SHADOW_DURATION)
        .scaleX(hero.scaleX() * HERO_SHADOW_SCALE)
        .scaleY(hero.scaleY() * HERO_SHADOW_SCALE)
        .ease(easing::CUBIC_IN)
        .delay(HERO_ANIM_DURATION)
        .onStart([ghost] { ghost->setAlpha(HERO_SHADOW_ALPHA); })
        .onComplete([ghost] { ghost->dispose(); });
}

void KTAttackHeroesContainer::resolve() {
    // A side that was not started is null and is skipped. A hero 300 wide moves 350 outward, so
    // its edge clears the stage by 50.
    for (const Ref<Image>& hero : {_userImage, _rivalImage})
        if (hero)
            tween(this, hero, RESOLVE_ANIM_DURATION)
                .x(hero->x() - std::copysign(hero->width() + EXIT_MARGIN, hero->scaleX()))
                .ease(easing::CUBIC_OUT);
    // Timed by the clock rather than by a tween's end, so the event goes out once, whether two
    // heroes, one or none were on stage.
    frameClock().delayCall(this, RESOLVE_ANIM_DURATION,
                           [this] { dispatchEventWith(KTAttackEventTypes::ATTACK_FINISHED); });
}

} // namespace velkaro
