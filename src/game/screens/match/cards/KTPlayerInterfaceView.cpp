/*
 * Draws a hero's card as two flattened layers of art with the live life and power bars between
 * them. Life values set the tired flag, and updateLook turns that flag and the paralysis mark into
 * one look, so a change to either has to end there. Energy values fill the bars and decide whether
 * the whole card pulses. The charged and the recovery pulse both scale the card and share
 * _defaultScale as the size to return to. draw has to run before any update, as it makes the
 * container, bars and filter that the updates use.
 */
#include "game/screens/match/cards/KTPlayerInterfaceView.h"

#include "framework/animations/BasicAnimation.h"
#include "framework/animations/HighlightAnimation.h"
#include "framework/zngameengine/assets/ZNGEAssetsData.h"
#include "framework/zngameengine/assets/ZNGECustomAssetManager.h"
#include "game/globals/KTConstants.h"
#include "game/globals/KTGameEvent.h"
#include "game/gui/Pieces.h"
#include "game/models/vo/KTHeroVO.h"
#include "game/screens/match/PowerReport.h"
#include "game/screens/match/cards/KTCardMarks.h"
#include "game/screens/match/cards/KTPowerBar.h"
#include "platform/core/Log.h"
#include "platform/display/Filters.h"
#include "platform/display/FrameClip.h"
#include "platform/display/RenderTexture.h"
#include "platform/gestures/Gestures.h"
#include "platform/runtime/Runtime.h"
#include "platform/tween/TweenTimeline.h"

#include <algorithm>

namespace velkaro {

namespace {

using Formats = KTTextFormatConstants;

// Places on the card are in its own 204 by 160 space, measured from the top left corner.
constexpr Rectangle NAME_BOX{13, 124, 108, 30};
constexpr Point LAST_STAR{185, 141};
constexpr double STAR_PITCH = 17;
/// On a card without power bars; each bar pushes it left by half of its pitch.
constexpr Point PORTRAIT_FOOT{107, 127};
constexpr Point BADGE_CENTER{23, 49};
constexpr Rectangle LINEUP_BOX{7, 29, 32, 20};
constexpr Rectangle LEVEL_BOX{9, 46, 28, 18};
constexpr Point LIFE_BAR{14, 12};
constexpr double LIFE_BAR_CAP = 4;
constexpr double LIFE_BAR_MIDDLE = 168;
constexpr Point LAST_POWER_BAR{175, 29};
constexpr double POWER_BAR_PITCH = 22;
constexpr Point MARK_CENTER{76, 76};

constexpr double AURA_SCALE = 0.6;
constexpr double AURA_FRAME_RATE = 20;
constexpr int AURA_START_FRAMES = 12;

constexpr double DESATURATION_SECONDS = 2;
constexpr Color PARALYSIS_TINT = 0x008000;
constexpr double PARALYSIS_TINT_AMOUNT = 0.3;

constexpr double PULSE_SCALE = 1.05;
constexpr double CHARGED_PULSE_SECONDS = 0.6;
constexpr double CHARGED_PULSE_REST = 0.1;
constexpr double RECOVERY_SECONDS = 0.35;
constexpr int SHAKE_SWINGS = 8;
constexpr int WIDEST_SHAKE = 9;
constexpr double SHAKE_STEP_SECONDS = 0.075;

/// Between 0 and 1; nothing out of nothing is 0.
double shareOf(double part, double whole) {
    // Zero over zero is NaN, which fails the comparison and gives 0, as a negative share does. A
    // positive part over zero is infinite and is cut to exactly 1.
    const double share = part / whole;
    return share > 0 ? std::min(share, 1.0) : 0;
}

bool isPowered(const ZNGEHeroVO& hero) {
    return hero.poweredFactor() > 1;
}

Ref<Sprite> backArt(const ZNGEHeroVO& hero, const AssetManager& assets, int numPowers) {
    auto art = make<Sprite>();
    const std::string frame = isPowered(hero) ? "players_interface_pow_bg" : "players_interface_bg";
    addImage(*art, textureOf(&assets, frame + toText(numPowers)));
    addText(*art, Formats::FORMAT_ID_50, NAME_BOX, hero.shortName(), HAlign::Left);
    // Stars line up leftward from LAST_STAR: tier 3 puts them at x 151, 168 and 185.
    for (int star = hero.tierNum() - 1; star >= 0; --star)
        addCenteredImage(*art, textureOf(&assets, "players_interface_star"), LAST_STAR - Point{star * STAR_PITCH, 0});
    return art;
}

Ref<Sprite> frontArt(const KTHeroVO& hero, const AssetManager& assets, int numPowers) {
    auto art = make<Sprite>();
    const std::string name =
        ZNGEAssetsData::getAssetNameFromTemplate(ZNGEAssetsData::ASSETS_HERO_CARD_PATH, hero.templateID());
    // Two powers move the foot from x 107 to 85. With the pivot at the bottom centre, pictures of
    // any height stand on the same line.
    const Point foot = PORTRAIT_FOOT - Point{numPowers * POWER_BAR_PITCH / 2, 0};
    addCenteredImage(*art, textureOf(&assets, name), foot)->alignPivot(0.5, 1);
    addCenteredImage(*art, textureOf(&assets, "players_interface_level_bg"), BADGE_CENTER);
    addText(*art, Formats::FORMAT_ID_SKRANJI_25_BORDER, LEVEL_BOX, toText(hero.currentLevel()));
    addText(*art, Formats::FORMAT_ID_SKRANJI_36_BORDER, LINEUP_BOX,
            KTConstants::demarcationTypeToAbbrLocaleString(hero.lineup()))
        ->setColor(KTConstants::demarcationTypeToColor(hero.lineup()));
    return art;
}

Ref<Filter> paralysisFilter() {
    // Grey comes first and the green tint second; the other way round, the desaturation would take
    // the green out again.
    const Ref<ColorMatrixFilter> filter = saturationFilter(-1);
    filter->tint(PARALYSIS_TINT, PARALYSIS_TINT_AMOUNT);
    return filter;
}

} // namespace

// Once drawn, the copy takes its life and tiredness from the hero's current HP. Energy and the
// paralysis mark are not carried over: copyPowerValues and paralyze bring them to the copy.
Ref<KTPlayerInterfaceView> KTPlayerInterfaceView::clone(bool bubble) const {
    auto copy = make<KTPlayerInterfaceView>(userType);
    copy->bubblePowerChargeEvent = bubble;
    copy->init(assetManager(), hero());
    return copy;
}

void KTPlayerInterfaceView::draw() {
    const PowerList powers = hero()->activePowers();
    // Has to exist before the closing updateHPs, which may find a hero without life and start
    // greying the card through this filter.
    _tiredFilter = make<ColorMatrixFilter>();
    _mainContainer = add<Sprite>();
    addLayer(backArt(*hero(), *assetManager(), countOf(powers)));
    addLifeBar();
    addPowerBars(powers);
    addLayer(frontArt(*hero().as<KTHeroVO>(), *assetManager(), countOf(powers)));
    alignPivot();
    if (isPowered(*hero()))
        addAura();

    make<TapGesture>(this, [this] { dispatchEventWith(KTGameEvent::HERO_SELECTED, true, hero()); });
    // Comes last because it reaches the life bar, the container, the filter and, through
    // updateLook, the aura.
    updateHPs(hero()->currentHP(), false);
}

// Flattens the art into one texture, so its many images and texts are drawn as a single image. The
// sprite is no longer needed after that, but the texture is kept in _layers for onDispose to free.
void KTPlayerInterfaceView::addLayer(const Ref<Sprite>& art) {
    const auto layer = make<RenderTexture>(SIZE.width, SIZE.height);
    layer->draw(art);
    art->dispose();
    _mainContainer->add<Image>(layer);
    _layers.emplace_back(layer);
}

void KTPlayerInterfaceView::addLifeBar() {
    _lifeBar = makeBarSkin(textureOf(assetManager().get(), "life_bar"), LIFE_BAR_CAP, LIFE_BAR_MIDDLE);
    _mainContainer->addChild(_lifeBar);
    _lifeBar->setPosition(LIFE_BAR);
    // Measured while the bar is still full; updateHPs takes its shares from this width, not from
    // the current one.
    _fullLifeWidth = _lifeBar->width();
}

void KTPlayerInterfaceView::addPowerBars(const PowerList& powers) {
    // Counts down so that the last bar lands on LAST_POWER_BAR: two powers stand at x 153 and 175,
    // a single one at 175.
    int barsToTheRight = countOf(powers);
    for (const Ref<ZNGEPowerVO>& power : powers) {
        const auto bar = _mainContainer->add<KTPowerBar>(*assetManager(), power->type());
        bar->setPosition(LAST_POWER_BAR - Point{--barsToTheRight * POWER_BAR_PITCH, 0});
        _powerBars.push_back({power, bar});
    }
}

void KTPlayerInterfaceView::addAura() {
    const std::vector<Ref<Texture>> frames = uiAssetManager().getTextures("powered");
    if (frames.empty())
        return log::warning("Missing texture powered");
    _aura = make<FrameClip>(frames, AURA_FRAME_RATE);
    // A random first frame keeps several auras from flickering in step. A draw of 0.5 gives 7,
    // which a clip of 5 frames wraps to 2; the early return above rules out a modulo by zero.
    _aura->setCurrentFrame(toInt(1 + AURA_START_FRAMES * runtime().random()) % _aura->numFrames());
    _aura->alignPivot();
    _aura->setScale(AURA_SCALE);
    _aura->setPosition(localBounds().center());
    _aura->setTouchable(false);
    // Index 0 puts the aura behind the container. updateLook, not this method, plays or pauses it.
    addChildAt(_aura, 0);
}

// Searches powers(), while the bars are made from activePowers(), so the result need not have a
// bar. The first match wins, and no match gives null.
Ref<ZNGEPowerVO> KTPlayerInterfaceView::getPowerForGem(std::string_view gemType) const {
    for (const Ref<ZNGEPowerVO>& power : hero()->powers())
        if (power->type() == gemType)
            return power;
    return nullptr;
}

void KTPlayerInterfaceView::updateHPs(int newHPs, bool animated) {
    // A full width of 176 and 15 of 40 life give 66.
    const double width = toInt(_fullLifeWidth * shareOf(newHPs, maxHP()));
    // An earlier animation still running would go on writing the width against the new one.
    disposeAndClear(_lifeAnimation);
    if (animated)
        _lifeAnimation =
            make<ChangeWidthAnimation>(_lifeBar, tweenDuration(), width, nullptr, Transition::EASE_OUT_ELASTIC);
    else
        _lifeBar->setWidth(width);
    // Any value but 0 wakes the card again, so healing needs no call of its own.
    setTired(newHPs == 0);
}

void KTPlayerInterfaceView::updateEnergyValues(const EnergyTable& energyValues, bool animated) {
    Ref<ZNGEPowerVO> firstCharged;
    for (const auto& [power, bar] : _powerBars) {
        const double progress = shareOf(valueOrDefault(energyValues, power->type()), power->energyCost());
        bar->fillTo(progress, animated);
        // The exact comparison holds because shareOf cuts any surplus to 1.0: 12 energy for a cost
        // of 8 is 1, not 1.5. It tests the target share, so an animated bar sparkles while it is
        // still filling.
        bar->setCharged(progress == 1 && !_tired);
        if (bar->isCharged() && !firstCharged)
            firstCharged = power;
    }
    // Acts only on the change between no charged bar and some. While the card pulses, a second
    // power that charges sends no further event.
    if (firstCharged && !_chargedPulse)
        startPulse(firstCharged);
    else if (!firstCharged && _chargedPulse)
        stopPulses();
}

// Takes the fill as it is drawn at this moment, even halfway through an animation. Bars without a
// counterpart of the same type keep their fill, and the charged look is left alone.
void KTPlayerInterfaceView::copyPowerValues(const KTPlayerInterfaceView& other) {
    for (const auto& [power, bar] : _powerBars)
        for (const PowerBar& theirs : other._powerBars)
            if (theirs.power->type() == power->type())
                bar->fillTo(theirs.bar->fill(), false);
}

void KTPlayerInterfaceView::startPulse(const Ref<ZNGEPowerVO>& power) {
    // Also brings the card back to its resting size if a recovery pulse is running, so that the
    // scale read next is not a swollen one.
    stopPulses();
    _defaultScale = scale();
    _chargedPulse = make<ScaleHighlightAnimation>(this, CHARGED_PULSE_SECONDS, PULSE_SCALE, _defaultScale,
                                                  IAnimation::FOR_EVER, CHARGED_PULSE_REST);
    dispatchEventWith(KTGameEvent::POWER_CHARGED, bubblePowerChargeEvent, PowerReport{hero()->templateID(), power});
}

void KTPlayerInterfaceView::stopPulses() {
    // Without a pulse _defaultScale may be out of date, and restoring it would undo a scale set
    // from outside.
    if (_chargedPulse || _recoveryPulse)
        setScale(_defaultScale);
    disposeAndClear(_chargedPulse);
    disposeAndClear(_recoveryPulse);
}

void KTPlayerInterfaceView::animateRecoverResistance() {
    // Begun halfway through another pulse, it would come back to a size that is too large.
    if (!_chargedPulse && !_recoveryPulse)
        _defaultScale = scale();
    disposeAndClear(_recoveryPulse);
    _recoveryPulse = tween(this, this, RECOVERY_SECONDS).scale(PULSE_SCALE).from(_defaultScale).ease(easing::LINEAR);
    // The second run goes backward, so the card ends at its resting scale. Clearing the handle
    // lets the next call measure that scale anew.
    _recoveryPulse->repeat(2).yoyo().sideBySide().onComplete([this] { _recoveryPulse = nullptr; });
}

void KTPlayerInterfaceView::animateAttack() {
    // During a shake x is displaced; taking it as the resting place would make the card drift with
    // each quick attack. No completion handler clears _shake, hence the isDisposed test.
    if (!_shake || _shake->isDisposed())
        _restingX = toInt(x());
    disposeAndClear(_shake);
    const int reach = toInt(1 + WIDEST_SHAKE * runtime().random());
    _shake = tweenTimeline(this);
    // With a reach of 4 and a rest at 100 the card goes to 96, 104, 96 and so on for eight swings,
    // then back to 100: nine steps, 0.675 seconds.
    for (int swing = 0; swing < SHAKE_SWINGS; ++swing)
        _shake->then(this, SHAKE_STEP_SECONDS).x(_restingX + (swing % 2 == 0 ? -reach : reach));
    _shake->then(this, SHAKE_STEP_SECONDS).x(_restingX);
}

void KTPlayerInterfaceView::setTired(bool tired) {
    _tired = tired;
    updateLook();
}

void KTPlayerInterfaceView::setTiredEffectAmount(double amount) {
    _tiredEffectAmount = amount;
    // Adjustments add up in the colour matrix, so without the reset each step of the tween would
    // build on the one before.
    _tiredFilter->reset().adjustSaturation(amount);
}

void KTPlayerInterfaceView::paralyze() {
    if (!hero()->isParalized())
        return unparalyze();
    // A mark already there is kept, so a repeated call refreshes its turns instead of starting it
    // over.
    if (!_paralysisMark) {
        _paralysisMark = add<KTParalysisMark>(*assetManager(), [this] { updateLook(); });
        _paralysisMark->setPosition(MARK_CENTER);
    }
    updateLook();
}

// A card that is still tired gets its tired mark back through updateLook.
void KTPlayerInterfaceView::unparalyze() {
    disposeAndClear(_paralysisMark);
    updateLook();
}

// Paralysis shows over tiredness, and either hides the aura.
void KTPlayerInterfaceView::updateLook() {
    if (_paralysisMark || !_tired)
        disposeAndClear(_tiredMark);
    else if (!_tiredMark)
        fallAsleep();

    // Until the mark has struck, the card keeps the filter that its tiredness calls for; the
    // mark's callback leads back here.
    if (_paralysisMark && _paralysisMark->hasStruck()) {
        _paralysisMark->showTurns(hero()->turnsParalized());
        _mainContainer->setFilter(paralysisFilter());
    } else {
        _mainContainer->setFilter(_tired ? _tiredFilter : nullptr);
    }

    // There is no aura on a hero without the powered factor or when its textures are missing.
    if (_aura) {
        _aura->setVisible(!_tired && !_paralysisMark);
        _aura->visible() ? _aura->play() : _aura->pause();
    }
}

// _desaturation is not cleared when it ends, so it also records that the greying has begun once.
// From then on updateLook just puts back the same filter, which keeps the amount it has reached.
void KTPlayerInterfaceView::fallAsleep() {
    _tiredMark = add<KTTiredMark>(*assetManager());
    _tiredMark->setPosition(MARK_CENTER);
    // Only the first time: a card that has been tired is grey at once.
    if (!_desaturation)
        _desaturation =
            tween(this, this, DESATURATION_SECONDS)
                .to(&KTPlayerInterfaceView::tiredEffectAmount, &KTPlayerInterfaceView::setTiredEffectAmount, -1)
                .ease(easing::LINEAR);
}

void KTPlayerInterfaceView::onDispose() {
    disposeAndClear(_lifeAnimation);
    disposeAndClear(_chargedPulse);
    // These textures were made by addLayer for this card alone, unlike those that come from the
    // asset manager.
    for (const Ref<Texture>& layer : _layers)
        layer->dispose();
    ZNGEHeroView::onDispose();
}

} // namespace velkaro
