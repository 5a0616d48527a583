#pragma once

#include "framework/znengine/ZNPlay.h"
#include "framework/zngameengine/game/ZNGEGem.h"
#include "framework/zngameengine/models/effect/ZNGEEffectRequest.h"
#include "framework/zngameengine/models/effect/ZNGEEffectResponse.h"
#include "framework/zngameengine/models/vo/ZNGEAttackVO.h"

namespace velkaro {

class ZNEngineAI;

/// Events of the match model, beside those of `ZNGEEventType`. None of them bubbles.
struct ZNGEGameModelEvent {
    /// Its data is a `ZNGEEffectRequiredParam`, for heroes as well as gems. `resolveInteractiveRequest` answers it.
    static constexpr const char* REQUIRE_EFFECT_PARAMS = "REQUIRE_SELECT_GEM";
    /// Its data is the hero. It also comes for every hero that a power has touched, paralysed or not.
    static constexpr const char* HERO_PARALYZED = "HERO_PARALYZED";
    static constexpr const char* HERO_UNPARALYZED = "HEROES_UNPARALYZED";
    /// The data of these two is the list of results, whose changes to the board are still to be applied.
    static constexpr const char* POWER_APPLIED = "POWER_APPLIED";
    static constexpr const char* COUNTER_APPLIED = "COUNTER_APPLIED";
    /// The data of these three is a `ZNGEHeroBehaviorNotice`. A behaviour starts when an effect gives it, is launched
    /// each time it changes a move, and finishes once its side has played its last turn.
    static constexpr const char* HERO_BEHAVIOR_LAUNCHED = "HERO_BEHAVIOR_LAUNCHED";
    static constexpr const char* HERO_BEHAVIOR_FINISHED = "HERO_BEHAVIOR_FINISHED";
    static constexpr const char* HERO_BEHAVIOR_STARTED = "HERO_BEHAVIOR_STARTED";
};

/// A hero, and the behaviour of its collection that an event is about.
struct ZNGEHeroBehaviorNotice {
    Ref<ZNGEHeroVO> hero;
    Ref<ZNGEHeroBehavior> behavior;
};

/// One usable power of one hero.
struct HeroPowerDAO {
    std::string heroId;
    Ref<ZNGEPowerVO> power;
    bool isRival = false;
    /// What the rival takes it to be worth; 0 for a power to use at once.
    int value = 0;
};

/// The rules of one match: who plays each gem type, energy, stamina, paralysis and powers. The acting side is the one
/// whose turn the board's settings hold. Making one writes the gem labels and the AI's factors into those settings.
class ZNGEGameModel : public EventDispatcher {
public:
    virtual void initGame(Ref<ZNGEGameVO> game);
    void reset() { _game->reset(); }

    const Ref<ZNGEGameVO>& game() const { return _game; }
    const HeroList& userHeroes() const { return _game->userHeroes; }
    const HeroList& rivalHeroes() const { return _game->rivalHeroes; }
    Ref<ZNGEHeroVO> getHeroById(std::string_view id) const { return _game->getHeroById(id); }
    static int turn();
    static ZNEngineAI& engineAI();

    /// A side's turn begins.
    void evaluateChangeTurn() { _currentMatches.clear(); }
    bool isAllHeroesOfTurnParalized() const;
    /// Takes one step of the acting side's cascade.
    void resolveMatches(const ZNPlay& play);
    /// Counts the acting side's paralysis and behaviours down, and applies its stamina markers.
    void evaluateEndTurn(const GemList& gems);

    /// The fit hero with the highest whole damage, the earlier on a tie; the first hero when nobody is fit.
    static Ref<ZNGEHeroVO> heroAttackingForGemTypeAndGroup(std::string_view gemType, const HeroList& heroes);
    /// Of the acting side; while some of its fit heroes are provoked, one of them.
    Ref<ZNGEHeroVO> heroAttackingForGemType(std::string_view gemType) const;
    static int getMaxDamageForType(std::string_view gemType, const HeroList& heroes);
    /// 1 for a size without a factor.
    static double damageFactorForMatchInMatches(const ZNMatch& match);

    /// A side's defending hero stays until exhausted; then it is the first who is not, else the last.
    Ref<ZNGEHeroVO> deffendingPlayerHero() { return defenderOf(ZNPlayer::USER); }
    Ref<ZNGEHeroVO> deffendingRivalhero() { return defenderOf(ZNPlayer::RIVAL); }
    void setDeffendingPlayerHero(Ref<ZNGEHeroVO> hero) { _deffendingUserHero = std::move(hero); }
    void setDeffendingRivalhero(Ref<ZNGEHeroVO> hero) { _deffendingRivalhero = std::move(hero); }
    /// Of the side that is not acting.
    Ref<ZNGEHeroVO> currentlyDeffendingHero() { return defenderOf(ZNPlayer::opponentOf(turn())); }
    /// For the acting side these are the rival's defender and the user's; for the other side the reverse.
    Ref<ZNGEHeroVO> deffendingHero(int side) { return side == turn() ? deffendingRivalhero() : deffendingPlayerHero(); }
    Ref<ZNGEHeroVO> attackingHero(int side) { return side == turn() ? deffendingPlayerHero() : deffendingRivalhero(); }

    /// Those that the hero has learnt.
    static std::vector<std::string> getHeroAvailablePowersTemplatesId(const ZNGEHeroVO& hero);
    /// Ends in `POWER_APPLIED`, after any choices, and only then pays. It drops a power that still waits for a choice.
    void applyPowerEffect(const std::string& heroId, const Ref<ZNGEPowerVO>& power, int side,
                          const Ref<ZNEngine>& engine);
    /// Ends in `COUNTER_APPLIED`. Does nothing for a hero who is not in the match.
    void applyCounterModifier(const Ref<ZNGEPowerVO>& power, const EffectsParams& effects, int side,
                              const Ref<ZNEngine>& engine, const std::string& heroId);
    /// Does nothing unless a choice is awaited.
    void resolveInteractiveRequest(ZNGEEffectChoice choice);

    /// Random cells, or the first heroes who are not exhausted; fewer than asked when there are no more.
    ZNGEEffectChoice calculateRivalRequiredEffectParam(const Ref<ZNGEEffectRequiredParam>& request) const;
    virtual std::optional<HeroPowerDAO> evaluateRivalPowers() const;
    /// Tells the board's AI what each gem type is worth to the rival.
    virtual void adjustEngineAI() const;

protected:
    void construct() override;

    virtual void resolveAttack(const ZNMatch& match);
    virtual double damageForGemTypeAndGroup(std::string_view gemType, int side) const;
    /// The sum of stamina markers that reaches a side.
    virtual void applyLifeModifier(int side, double value);
    virtual Ref<ZNGEPowerEffectResponse> powerEffectResponseFactory() const { return make<ZNGEPowerEffectResponse>(); }

    const HeroList& getHeroesByTurn(int side) const { return side == ZNPlayer::USER ? userHeroes() : rivalHeroes(); }
    void updateGemsDamage();
    /// The powers that the rival's fit heroes have the energy for, in team order.
    std::vector<HeroPowerDAO> chargedRivalPowers() const;
    static void changeStamina(ZNGEHeroVO& hero, double change);

    /// The sum of one side's markers of one kind.
    template <class Modifier> static double calculateTotalModifierByGems(int side, const GemList& gems) {
        double total = 0;
        for (const auto& plain : gems)
            if (const auto gem = plain.as<ZNGEGem>())
                if (const auto marker = gem->modifier().template as<Modifier>(); marker && marker->playerType == side)
                    total += marker->value;
        return total;
    }

    Ref<ZNGEGameVO> _game;
    /// Those of the acting side's turn so far.
    MatchList _currentMatches;

private:
    static void updateGemsConfiguration();
    static void initEngineAI();
    Ref<ZNGEHeroVO> defenderOf(int side);
    static Ref<ZNGEHeroVO> getNextDefendingHero(const HeroList& heroes);
    void checkForCasualties(const HeroList& heroes);

    void enqueueEffects(const Ref<ZNGEPowerVO>& power, const EffectsParams& effects, const Ref<ZNEngine>& engine,
                        int side, const std::string& heroId);
    void resolveEffectsInQueue();
    void applyCurrentEffect();
    void resolveEffectsComplete();
    void applyEffectsInModel(const ZNGEEffectListResponse& results);

    Ref<ZNGEHeroVO> _deffendingUserHero;
    Ref<ZNGEHeroVO> _deffendingRivalhero;
    std::vector<ZNGEEffectRequest> _effectRequestsInQueue;
    /// Set while it waits for a choice.
    std::optional<ZNGEEffectRequest> _currentEffectRequest;
    Ref<ZNGEEffectListResponse> _currentEffectListResponse;
};

} // namespace velkaro
