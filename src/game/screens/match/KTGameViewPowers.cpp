/*
 * Runs hero powers on the match screen, from the picker through the clip and any choice of heroes
 * or gems to the effects on the cards. A tap on one of the user's heroes leads to the picker,
 * releasePower sends out the chosen power, and showPowerAnimation plays its clip over a dimmer.
 * Along that path _powerInUse and _pickedHero, together with the energy and state of the heroes,
 * decide which clips stay in memory. After a change to one of these, holdPowerClips must run to
 * bring the held set into line.
 */
#include "framework/animations/BasicAnimation.h"
#include "framework/zngameengine/assets/ZNGEAssetsData.h"
#include "framework/zngameengine/assets/ZNGECustomAssetManager.h"
#include "framework/zngameengine/gaf/GAFAnimation.h"
#include "framework/zngameengine/gaf/GAFAssetsManager.h"
#include "framework/zngameengine/sound/ZNGESoundManager.h"
#include "game/globals/KTConstants.h"
#include "game/globals/KTEventTypes.h"
#include "game/globals/KTGameEvent.h"
#include "game/match/KTEngine.h"
#include "game/match/KTGameModel.h"
#include "game/screens/match/CardStrip.h"
#include "game/screens/match/KTGameView.h"
#include "game/screens/match/PowerReport.h"
#include "game/screens/match/cards/KTPlayerInterfaceView.h"
#include "game/screens/match/powers/KTPowersView.h"
#include "game/screens/match/powers/KTSelectViews.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/display/Quad.h"
#include "platform/gestures/Gestures.h"

#include <algorithm>

namespace velkaro {

namespace {

constexpr double DIM_ALPHA = 0.8;
constexpr double DIM_SECONDS = 0.3;
/// A power's clip is drawn at half size, for a stage of this height.
constexpr double POWER_CLIP_HEIGHT = 1136;
constexpr double POWER_CLIP_SCALE = 2;
constexpr double EFFECTS_SECONDS = 1;

GAFDao powerClip(const std::string& powerId) {
    return {powerId, GAFDao::POWERS_GAF_ANIM};
}

// A tired or paralysed hero has no claim on memory for its clips, however much energy is charged.
bool canUse(const ZNGEHeroVO& hero) {
    return hero.currentHP() > 0 && !hero.isParalized();
}

// The card takes its figure from the hero, not from the variation, so the model must have applied
// the effect before this runs. Paralysis is tested along with damage: an effect of +5 HP with 2
// turns paralysed still shows as an attack. One that does neither only refreshes the HP.
void showEffect(KTPlayerInterfaceView& card, const ZNEGHeroEffectApplied& effect) {
    card.updateHPs(card.hero()->currentHP());
    if (effect.hpVariation < 0 || effect.turnsParalized > 0)
        card.animateAttack();
    else if (effect.hpVariation > 0)
        card.animateRecoverResistance();
}

} // namespace

// Drops any earlier dimmer and its fade first, so calling this twice in a row leaves a single
// quad. The animation goes before the quad that it acts on.
void KTGameView::showDisabler() {
    disposeDisablerAnim();
    disposeAndClear(_disabler);
    _disabler = add<Quad>(_layout.stage.width, _layout.stage.height, Colors::BLACK);
    _disabler->setAlpha(0);
    _disablerAnim = make<FadeAnimation>(_disabler, DIM_SECONDS, DIM_ALPHA);
}

void KTGameView::hideDisabler() {
    disposeDisablerAnim();
    if (!_disabler)
        return;
    // The quad lives on until the fade ends, and must not swallow taps in the meantime.
    _disabler->setTouchable(false);
    _disablerAnim = make<FadeOutAnimation>(_disabler, DIM_SECONDS, guard([this] { disposeAndClear(_disabler); }));
}

void KTGameView::disposeDisablerAnim() {
    disposeAndClear(_disablerAnim);
}

void KTGameView::heroSelectionHandler(const Ref<ZNGEHeroVO>& hero) {
    if (game()->isHeroRival(hero))
        showHeroInfo(hero);
    else
        dispatchEventWith(SHOW_POWERS_FOR_HERO, false, hero);
}

void KTGameView::showPowersForHero(const Ref<ZNGEHeroVO>& hero) {
    // Set before holdPowerClips, which reads it, so that this hero's clips start converting while
    // the user is still choosing.
    _pickedHero = hero;
    holdPowerClips();
    showDisabler();
    soundManager().playSound(SELECT_HERO_SOUND);
    engine().setEnabled(false);
    // The picker is added after the dimmer and lies above it, so a tap on the dimmer is one beside
    // the picker and closes it.
    _powersGesture = make<TapGesture>(_disabler, [this] { closePowers(); });
    _powersContainer = add<KTPowersView>(assetManager(), _playersInterfaces->cardOf(hero), _userEnergy);
    _powersContainer->addEventListener(KTEventTypes::RELEASE_POWER, this, [this, hero](Event& event) {
        releasePower(hero, event.data().as<Ref<ZNGEPowerVO>>());
    });
    dispatchEventWith(KTEventTypes::POWERS_OPEN);
}

void KTGameView::closePowers() {
    disposeAndClear(_powersGesture);
    disposeAndClear(_powersContainer);
    engine().setEnabled(true);
    hideDisabler();
    // Must be cleared before holdPowerClips, or the clips of the powers that were not chosen would
    // stay held.
    _pickedHero = nullptr;
    holdPowerClips();
}

void KTGameView::releasePower(const Ref<ZNGEHeroVO>& hero, const Ref<ZNGEPowerVO>& power) {
    // Set before closePowers, which forgets the picked hero and would otherwise let this clip go.
    // With powers A and B charged and B chosen, A is released unless the rival may use it, and B
    // stays.
    _powerInUse = power->templateID();
    closePowers();
    // The two events name the hero differently: the first by its id in the match, the second by
    // the id of its template.
    dispatchEventWith(KTEventTypes::RELEASE_POWER, false, HeroPowerDAO{hero->id(), power, game()->isHeroRival(hero)});
    dispatchEventWith(KTGameEvent::POWER_RELEASED, false, PowerReport{hero->templateID(), power});
}

// Each power's clip is several MiB of texture, so the match holds only those that may be shown soon. The user
// releases a power from its hero's picker, and a conversion of a tenth of a second has mostly ended by the time the
// player has chosen; the rival gives no such warning, since its AI may take any power that is charged at the start of
// its turn. A clip is held from then until its power has been shown, or can no longer be used.

std::vector<std::string> KTGameView::powersAtHand() const {
    std::vector<std::string> ids;
    // Two heroes may have the same power, and the power in use may also be among the charged ones,
    // so each id is kept once.
    const auto add = [&](const std::string& id) {
        if (std::ranges::find(ids, id) == ids.end())
            ids.push_back(id);
    };
    if (_powerInUse)
        add(*_powerInUse);
    const auto addCharged = [&](const ZNGEHeroVO& hero, bool isUser) {
        // A power that costs 10 counts from 10 energy on and not at 9, unless powers come
        // precharged, when energy plays no part.
        if (canUse(hero))
            for (const Ref<ZNGEPowerVO>& power : hero.activePowers())
                if (KTConstants::powersPrecharged() || game()->energy(isUser, power->type()) >= power->energyCost())
                    add(power->templateID());
    };
    if (_pickedHero)
        addCharged(*_pickedHero, true);
    for (const Ref<ZNGEHeroVO>& hero : rivalHeroes())
        addCharged(*hero, false);
    return ids;
}

void KTGameView::holdPowerClips() {
    // Energy and hero updates also lead here, so this has to cope with a view that has no game or
    // whose assets are already disposed.
    if (!gafManager() || gafManager()->isDisposed() || !game())
        return;
    const std::vector<std::string> atHand = powersAtHand();
    // Empties the set while walking its old content. Holding {A, B} with {B, C} at hand releases
    // A, asks for B and C, and leaves {B, C}.
    for (const std::string& id : std::exchange(_powerClips, {}))
        if (std::ranges::find(atHand, id) == atHand.end())
            gafManager()->release(id);
    for (const std::string& id : atHand)
        gafManager()->convertAhead(powerClip(id));
    _powerClips.insert(atHand.begin(), atHand.end());
}

// Marks the power as in use by itself, so one that never went through the picker is held in the
// same way.
void KTGameView::showPowerAnimation(const ZNGEPowerVO& power, Callback<> onComplete) {
    showDisabler();
    const std::string& id = power.templateID();
    _powerInUse = id;
    // Recorded here because holdPowerClips releases only ids found in this set.
    _powerClips.insert(id);
    // It was converted ahead, or is on its way; only a power used as it was charged waits here, behind the dimmer.
    gafManager()->whenConverted(powerClip(id), guard([this, id, onComplete] { playPowerClip(id, onComplete); }));
}

void KTGameView::playPowerClip(const std::string& id, Callback<> onComplete) {
    // Runs both at the end of the clip and when there is none, so the caller is continued either
    // way. The power is ended before onComplete, which may start another power whose mark must not
    // be wiped.
    const Callback<> finish = guard([this, onComplete] {
        endPowerUse();
        hideDisabler();
        onComplete();
    });
    if (!gafManager()->hasAnimation(id)) {
        log::warning("WARNING: El poder {} no tiene animacion", id);
        return finish();
    }
    const Ref<GAFAnimation> clip = gafManager()->getAnimation(id, finish);
    // Lines the clip up with the bottom of the stage: at a height of 960 it starts at -176 and
    // loses its top, at 1136 it starts at 0.
    clip->setY(_layout.stage.height - POWER_CLIP_HEIGHT);
    clip->setScale(POWER_CLIP_SCALE);
    addChild(clip);
    soundManager().playSound(ZNGEAssetsData::getAssetNameFromTemplate(ZNGEAssetsData::ASSETS_POWER_SOUND_PATH, id));
}

void KTGameView::updateHeroesByEffects(const HeroEffects& effects, Callback<> onComplete) {
    if (effects.empty())
        return onComplete();
    // The sides are numbered 0 and 1, so 1 - playing is the opponent. Its cards come first, and
    // the strip ends on the side whose turn it is.
    const int playing = turn();
    showEffectsOfSide(1 - playing, effects, true,
                      [=, this] { showEffectsOfSide(playing, effects, false, onComplete); });
}

void KTGameView::showEffectsOfSide(int side, const HeroEffects& effects, bool mayStay, Callback<> onComplete) {
    std::vector<std::pair<Ref<KTPlayerInterfaceView>, ZNEGHeroEffectApplied>> hits;
    for (const ZNEGHeroEffectApplied& effect : effects)
        for (const Ref<KTPlayerInterfaceView>& card : _playersInterfaces->cardsOf(side))
            if (card->hero() == effect.hero)
                hits.emplace_back(card, effect);

    // Holds its own copy of the hits, since it may run after the strip has turned, when the
    // caller's list may be gone.
    const auto show = [this, hits, onComplete] {
        if (hits.empty())
            return onComplete();
        for (const auto& [card, effect] : hits)
            showEffect(*card, effect);
        frameClock().delayCall(this, EFFECTS_SECONDS, onComplete);
    };
    // With mayStay, a side without hits is passed over and the strip does not turn to it. If the
    // playing side only heals itself, the opponent's step ends at once.
    if (_playersInterfaces->shows(side) || (mayStay && hits.empty()))
        return show();
    _playersInterfaces->turnTo(side);
    frameClock().delayCall(this, CardStrip::TURN_SECONDS, show);
}

void KTGameView::selectHeroes(const JsonBox& params, int count, int side, Callback<HeroList> onChosen) {
    KTSelectHeroView* overlay = add<KTSelectHeroView>(assetManager(), params, count, _layout.belowCards()).get();
    _playersInterfaces->turnTo(side);
    _playersInterfaces->setHorizontalScrollPolicy(ScrollPolicy::Off);
    // While this is set, it takes the hero choices. A hero of the other side, or one already
    // chosen, is ignored.
    _heroChoice = [this, overlay, side](const Ref<ZNGEHeroVO>& hero) {
        const HeroList& chosen = overlay->selectedHeroes();
        if (game()->isHeroRival(hero) == (side == ZNPlayer::RIVAL) && std::ranges::find(chosen, hero) == chosen.end())
            overlay->addHeroe(hero);
    };

    const auto end = [this, overlay] {
        _heroChoice = nullptr;
        _playersInterfaces->setHorizontalScrollPolicy(ScrollPolicy::Auto);
        _playersInterfaces->turnTo(ZNPlayer::USER);
        overlay->dispose();
    };
    // Cancelling ends the power, so its clip may be released. Completing leaves _powerInUse set,
    // as the clip may still have to be shown.
    overlay->addEventListener(KTGameEvent::CANCEL_POWER_UP, this, [this, end] {
        end();
        endPowerUse();
    });
    overlay->addEventListener(Event::COMPLETE, this, [overlay, end, onChosen] {
        // Copied before end() disposes of the overlay that owns the list.
        const HeroList chosen = overlay->selectedHeroes();
        end();
        onChosen(chosen);
    });
}

void KTGameView::selectGems(const JsonBox& params, int count, const std::optional<std::string>& gemTypes,
                            Callback<GemList> onChosen) {
    engine().setFluxEnabled(false);
    std::vector<std::string> allowed;
    // A type is allowed when its name occurs in gemTypes; with no gemTypes at all, every type is.
    for (const char* type : KTConstants::GEMS_TYPES)
        if (!gemTypes || text::contains(*gemTypes, type))
            allowed.emplace_back(type);
    engine().disableGemsExceptType(allowed);
    KTSelectGemView* overlay = add<KTSelectGemView>(assetManager(), params, count, _layout.cardBand.bottom()).get();
    engine().addEventListener(ZNEventTypes::GEM_SELECTED, overlay, [overlay, allowed](Event& event) {
        event.stopPropagation();
        // Checks the type again, so that only allowed gems reach the overlay.
        if (const auto gem = event.data().as<Ref<ZNGem>>(); std::ranges::count(allowed, gem->type()) > 0)
            overlay->addGem(gem);
    });

    const auto end = [this, overlay] {
        engine().enableAllGems();
        engine().setFluxEnabled(true);
        overlay->dispose();
    };
    overlay->addEventListener(KTGameEvent::CANCEL_POWER_UP, this, [this, end] {
        end();
        endPowerUse();
    });
    overlay->addEventListener(Event::COMPLETE, this, [overlay, end, onChosen] {
        const GemList chosen = overlay->gems();
        end();
        onChosen(chosen);
    });
}

void KTGameView::endPowerUse() {
    // Reset first, or powersAtHand would still count this power and keep its clip.
    _powerInUse.reset();
    holdPowerClips();
}

void KTGameView::heroTired(const Ref<ZNGEHeroVO>& hero, bool value) {
    _playersInterfaces->cardOf(hero)->setTired(value);
    // The hero's HP decides whether its powers count, so the held clips are worked out again.
    holdPowerClips();
}

void KTGameView::paralyzeHero(const Ref<ZNGEHeroVO>& hero) {
    _playersInterfaces->cardOf(hero)->paralyze();
    holdPowerClips();
}

void KTGameView::unparalyzeHero(const Ref<ZNGEHeroVO>& hero) {
    _playersInterfaces->cardOf(hero)->unparalyze();
    holdPowerClips();
}

} // namespace velkaro
