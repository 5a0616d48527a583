#pragma once

#include "platform/core/Callback.h"
#include "platform/display/Sprite.h"

namespace velkaro {

class IAnimation;
class Image;
class KTAttackBar;
class ZNGECustomAssetManager;

/// The duel's gauge, centred on its origin. Each side's damage grows outward as up to three bars, one over the other,
/// and a tab then swings toward the side that hit harder.
class KTAttackBarsContainer final : public Sprite {
public:
    enum class Side { User, Rival };
    /// A number to show, 1 for the user's side or -1 for the rival's, and whether it is the half's last.
    using ImpactCallback = Callback<int, int, bool>;

    /// The result factor at which the tab reaches an end of the gauge.
    static constexpr double FULL_SWING_FACTOR = 2;

    KTAttackBarsContainer(Ref<ZNGECustomAssetManager> assetManager, double maxDamage, ImpactCallback onImpact);

    static int maxNumBars();

    void init();
    /// Sends `BARS_ANIMS_FINISHED` when the last bar starts to grow.
    void start(Side side, int damage);
    /// Empties the bars, and later takes the track away.
    void resolve();
    void resolveTab(int userDamage, int rivalDamage);

private:
    struct Half {
        std::vector<Ref<KTAttackBar>> bars;
        std::vector<double> portions;
        int direction;
        int shownDamage;
    };

    void onDispose() override;
    std::vector<double> portionsOf(double damage) const;
    void growBar(const Half& half, int index);
    Ref<Image> addTab(double x);
    void pulseTab();

    Ref<ZNGECustomAssetManager> _assetManager;
    double _maxDamage;
    ImpactCallback _onImpact;
    Ref<Image> _background;
    Ref<Image> _separator;
    Ref<Image> _tab;
    std::vector<Ref<KTAttackBar>> _bars;
    Ref<IAnimation> _ghostPulse;
};

} // namespace velkaro
