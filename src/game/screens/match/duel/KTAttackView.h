#pragma once

#include "game/screens/match/duel/KTAttackEventTypes.h"
#include "platform/display/Sprite.h"

namespace velkaro {

class KTAttackBarsContainer;
class KTAttackHeroesContainer;
class KTAttackImpactsContainer;
class ZNGECustomAssetManager;

/// Shows what the two moves of a turn were worth: the user's half, the rival's half, then the resolution. It belongs at
/// the stage's origin, and sends `ATTACK_FINISHED` and `WAITING_RESOLUTION`.
class KTAttackView final : public Sprite {
public:
    static constexpr int DEFAULT_MAX_DAMAGE = 50;

    /// `visibleHeight` is the bottom of the pitch; `maxDamage` fills one bar of the gauge.
    KTAttackView(Ref<ZNGECustomAssetManager> assetManager, int visibleHeight, int maxDamage = DEFAULT_MAX_DAMAGE);

    /// The match model's result factor, kept within -2 and 2.
    static double getAdjustedResultFactor(double userValue, double rivalValue);

    /// False from the start of a half until its last bar starts to grow. A half asked for meanwhile is ignored.
    bool isEnabled() const { return !_working; }
    double result() const;

    /// Replaces the three layers with empty ones.
    void reset();
    /// The ids are those of the heroes' templates.
    void showUserAttack(const std::string& heroId, int damage);
    /// Ignored unless the user's half has been shown.
    void showRivalAttack(const std::string& heroId, int damage);
    void resolve();

private:
    void preResolve();
    /// The step is dropped if the layers are replaced first.
    void after(double seconds, Callback<> step);

    Ref<ZNGECustomAssetManager> _assetManager;
    int _visibleHeight;
    int _maxDamage;
    int _userDamage = 0;
    int _rivalDamage = 0;
    bool _working = false;
    bool _hasUserHalf = false;
    Ref<KTAttackHeroesContainer> _heroes;
    Ref<KTAttackBarsContainer> _bars;
    Ref<KTAttackImpactsContainer> _impacts;
};

} // namespace velkaro
