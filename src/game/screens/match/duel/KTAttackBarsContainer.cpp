/*
 * Plays the damage gauge of a duel. init opens the track and has to come first, since start lifts
 * the separator and the tab that it made. start builds the bars of one side, and growBar then runs
 * through them on the frame clock, growing one, playing its sound and reporting a number at each
 * step. The bars of both sides gather in _bars, so one resolve empties them all, while resolveTab
 * moves the tab on its own.
 */
#include "game/screens/match/duel/KTAttackBarsContainer.h"

#include "framework/animations/HighlightAnimation.h"
#include "framework/zngameengine/assets/ZNGECustomAssetManager.h"
#include "framework/zngameengine/sound/ZNGESoundManager.h"
#include "game/gui/Pieces.h"
#include "game/screens/match/duel/KTAttackBar.h"
#include "game/screens/match/duel/KTAttackView.h"
#include "platform/tween/Tween.h"

#include <algorithm>

namespace velkaro {

namespace {

// From the first bar to the last; the length of this list is also the limit on bars for a side.
constexpr std::array<Color, 3> DAMAGE_BAR_COLORS{0x00FF00, 0xFFFF00, 0xFF00FF};
constexpr const char* SOUND_BARS = "sound_attack_bar_";

constexpr double BARS_ANIM_DURATION = 0.4;
constexpr double INIT_ANIM_DURATION = 0.5;
constexpr double IMG_INIT_ANIM_DELAY = 0.3;
constexpr double TAB_ANIM_DURATION = 0.3;
constexpr double TAB_ANIM_DELAY = 1;
constexpr double TAB_GHOST_DURATION = 0.3;
constexpr double CONTRACT_DURATION = 0.5;
constexpr double CONTRACT_DELAY = 1.5;

constexpr double TRACK_FIRST_WIDTH = 32;
constexpr double TRACK_WIDTH = 400;
constexpr double TRACK_LAST_WIDTH = 10;
constexpr double TAB_BOTTOM = 38;
constexpr double TAB_HIDDEN_SCALE = 0.1;
constexpr double TAB_GHOST_ALPHA = 0.3;
constexpr double TAB_GHOST_PEAK_SCALE = 1.5;
constexpr double TAB_GHOST_END_SCALE = 2;

} // namespace

KTAttackBarsContainer::KTAttackBarsContainer(Ref<ZNGECustomAssetManager> assetManager, double maxDamage,
                                             ImpactCallback onImpact)
    : _assetManager(std::move(assetManager)), _maxDamage(maxDamage), _onImpact(std::move(onImpact)) {}

int KTAttackBarsContainer::maxNumBars() {
    return countOf(DAMAGE_BAR_COLORS);
}

void KTAttackBarsContainer::init() {
    _background = addCenteredImage(*this, textureOf(_assetManager.get(), "progress_bg"), {});
    _background->setWidth(TRACK_FIRST_WIDTH);
    tween(this, _background, INIT_ANIM_DURATION).width(TRACK_WIDTH).ease(easing::CUBIC_OUT).delay(IMG_INIT_ANIM_DELAY);

    _separator = addCenteredImage(*this, textureOf(_assetManager.get(), "separator"), {});

    _tab = addTab(0);
    _tab->setScale(TAB_HIDDEN_SCALE);
    _tab->setAlpha(0);
    tween(this, _tab, INIT_ANIM_DURATION).scale(1).alpha(1).ease(easing::CUBIC_OUT);
}

Ref<Image> KTAttackBarsContainer::addTab(double x) {
    auto tab = addImage(*this, textureOf(_assetManager.get(), "progress_tab"), {x, TAB_BOTTOM});
    tab->alignPivot(0.5, 1);
    return tab;
}

void KTAttackBarsContainer::start(Side side, int damage) {
    // Damage of 0 or less counts as 1, so there is at least one bar for growBar to index.
    const double value = std::max(1, damage);
    // The shown number stops where the bars do: with a maximum of 100 per bar, 450 damage shows as
    // 300.
    Half half{.bars = {},
              .portions = portionsOf(value),
              .direction = side == Side::User ? 1 : -1,
              .shownDamage = toInt(std::min(value, maxNumBars() * _maxDamage))};
    for (std::size_t i = 0; i < half.portions.size(); ++i) {
        const auto bar = add<KTAttackBar>(_assetManager, DAMAGE_BAR_COLORS[i], i + 1 == half.portions.size());
        bar->setY(-KTAttackBar::MAX_SIZE.height / 2);
        // A scale of -1 mirrors the rival's bars, so they grow to the left.
        bar->setScaleX(half.direction);
        half.bars.push_back(bar);
        _bars.push_back(bar);
    }
    // Adding them again lifts both above the new bars.
    addChild(_separator);
    addChild(_tab);
    growBar(half, 0);
}

std::vector<double> KTAttackBarsContainer::portionsOf(double damage) const {
    std::vector<double> portions;
    // With 100 per bar, 250 gives 1, 1 and 0.5. Exactly 200 gives two full portions and no empty
    // third, because the loop ends at 0.
    for (; damage > 0 && countOf(portions) < maxNumBars(); damage -= _maxDamage)
        portions.push_back(damage >= _maxDamage ? 1 : damage / _maxDamage);
    return portions;
}

void KTAttackBarsContainer::growBar(const Half& half, int index) {
    const int number = index + 1;
    const bool isLast = number == countOf(half.bars);
    half.bars[index]->update(half.portions[index], BARS_ANIM_DURATION,
                             isLast ? Transition::EASE_OUT : Transition::EASE_IN);
    soundManager().playSound(SOUND_BARS + std::to_string(number));
    // Bars before the last report the running total of full bars: 250 damage at 100 per bar
    // reports 100, 200 and then 250, each as its bar begins to grow.
    _onImpact(isLast ? half.shownDamage : toInt(number * _maxDamage), half.direction, isLast);
    if (isLast)
        dispatchEventWith(KTAttackEventTypes::BARS_ANIMS_FINISHED);
    else
        frameClock().delayCall(this, BARS_ANIM_DURATION, [this, half, index] { growBar(half, index + 1); });
}

void KTAttackBarsContainer::resolve() {
    // The bars shrink at once, while the track and the separator wait 1.5 seconds. The tab is left
    // to resolveTab.
    for (const Ref<KTAttackBar>& bar : _bars)
        bar->contract(BARS_ANIM_DURATION);
    tween(this, _background, CONTRACT_DURATION).width(TRACK_LAST_WIDTH).ease(easing::CUBIC_OUT).delay(CONTRACT_DELAY);
    for (const Ref<Image>& piece : {_background, _separator})
        tween(this, piece, CONTRACT_DURATION).alpha(0).ease(easing::LINEAR).delay(CONTRACT_DELAY);
}

void KTAttackBarsContainer::resolveTab(int userDamage, int rivalDamage) {
    const double factor = KTAttackView::getAdjustedResultFactor(userDamage, rivalDamage);
    // The factor's sign gives the direction: 1 moves the tab by 94, half a bar, and 2 by the full
    // 188.
    const int offset = toInt(factor / FULL_SWING_FACTOR * KTAttackBar::MAX_SIZE.width);
    tween(this, _tab, TAB_ANIM_DURATION).x(_tab->x() + offset).ease(easing::CUBIC_OUT).onComplete([this] {
        pulseTab();
    });
    // Both tweens are created now and both move x, so this delay has to outlast the first one. The
    // tab rests for 0.7 seconds between them.
    tween(this, _tab, TAB_ANIM_DURATION)
        .x(0)
        .scale(TAB_HIDDEN_SCALE)
        .alpha(0)
        .ease(easing::CUBIC_IN)
        .delay(TAB_ANIM_DELAY);
}

void KTAttackBarsContainer::pulseTab() {
    // Runs once the tab has arrived, so the ghost swells from the tab's final place.
    const auto ghost = addTab(_tab->x());
    ghost->setAlpha(TAB_GHOST_ALPHA);
    _ghostPulse =
        make<ScaleFadeHighlightAnimation>(ghost, TAB_GHOST_DURATION, TAB_GHOST_PEAK_SCALE, TAB_GHOST_END_SCALE, 1, 0);
}

void KTAttackBarsContainer::onDispose() {
    disposeAndClear(_ghostPulse);
    Sprite::onDispose();
}

} // namespace velkaro
