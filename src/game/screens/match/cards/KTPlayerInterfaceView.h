#pragma once

#include "framework/zngameengine/screens/game/ZNGEHeroView.h"

namespace velkaro {

class ColorMatrixFilter;
class FrameClip;
class IAnimation;
class KTParalysisMark;
class KTPowerBar;
class KTTiredMark;
class Texture;
class Tween;
class TweenTimeline;

/// A fielded hero's card. Its position is its centre, about which it pulses.
///
/// A tap bubbles as `KTGameEvent::HERO_SELECTED`, with the hero. When it goes from no charged bar to one, it sends
/// `KTGameEvent::POWER_CHARGED` with a `PowerReport`.
class KTPlayerInterfaceView final : public ZNGEHeroView {
public:
    static constexpr Size SIZE{204, 160};

    struct PowerBar {
        Ref<ZNGEPowerVO> power;
        Ref<KTPowerBar> bar;
    };

    explicit KTPlayerInterfaceView(int side) : userType(side) {}

    /// A card for the same hero, drawn afresh with empty bars.
    Ref<KTPlayerInterfaceView> clone(bool bubble) const;

    /// At 0 the card is tired.
    void updateHPs(int newHPs, bool animated = true) override;
    /// The charged look changes only here, and a tired card has none.
    void updateEnergyValues(const EnergyTable& energyValues, bool animated = true) override;
    void copyPowerValues(const KTPlayerInterfaceView& other);

    bool tired() const { return _tired; }
    void setTired(bool tired);
    /// Starts, updates or ends the paralysis look, by the hero's turns.
    void paralyze();
    void unparalyze();

    void animateAttack();
    void animateRecoverResistance();

    int maxHP() const { return hero()->maxHP(); }
    Ref<ZNGEPowerVO> getPowerForGem(std::string_view gemType) const;
    /// One for each active power.
    const std::vector<PowerBar>& powerBars() const { return _powerBars; }
    /// All but the marks and the aura: what the two looks filter.
    const Ref<Sprite>& mainContainer() const { return _mainContainer; }
    /// The saturation of the tired look, from 0 to -1.
    double tiredEffectAmount() const { return _tiredEffectAmount; }
    void setTiredEffectAmount(double amount);

    /// The frame alone, without the aura and the marks.
    Rectangle localBounds() const override { return {0, 0, SIZE.width, SIZE.height}; }
    Rectangle boundsUnder(const Matrix& matrix) const override { return matrix.apply(localBounds()); }

    /// 0 for the user, 1 for the rival.
    const int userType;
    bool bubblePowerChargeEvent = true;

private:
    void draw() override;
    void onDispose() override;

    void addLayer(const Ref<Sprite>& art);
    void addLifeBar();
    void addPowerBars(const PowerList& powers);
    void addAura();
    void startPulse(const Ref<ZNGEPowerVO>& power);
    void stopPulses();
    void updateLook();
    void fallAsleep();

    Ref<Sprite> _mainContainer;
    std::vector<Ref<Texture>> _layers;
    Ref<Image> _lifeBar;
    double _fullLifeWidth = 0;
    std::vector<PowerBar> _powerBars;
    Ref<FrameClip> _aura;

    bool _tired = false;
    double _tiredEffectAmount = 0;
    Ref<ColorMatrixFilter> _tiredFilter;
    Ref<Tween> _desaturation;
    Ref<KTTiredMark> _tiredMark;
    /// There for as long as the card is paralysed.
    Ref<KTParalysisMark> _paralysisMark;

    Ref<IAnimation> _lifeAnimation;
    Ref<IAnimation> _chargedPulse;
    Ref<Tween> _recoveryPulse;
    double _defaultScale = 1;
    Ref<TweenTimeline> _shake;
    double _restingX = 0;
};

} // namespace velkaro
