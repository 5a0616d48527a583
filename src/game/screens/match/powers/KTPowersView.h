#pragma once

#include "framework/zngameengine/models/vo/ZNGEHeroVO.h"
#include "platform/display/Sprite.h"

namespace velkaro {

class Image;
class KTPlayerInterfaceView;
class ZNGECustomAssetManager;
class ZNGETextField;

/// The picker of one hero's powers. A tap selects a power; a tap on the selected one, if it is charged, sends
/// `KTEventTypes::RELEASE_POWER` with it. Its opener closes it.
class KTPowersView final : public Sprite {
public:
    /// Without energy, as at the start of a match, no power can be released.
    KTPowersView(Ref<ZNGECustomAssetManager> assetManager, const Ref<KTPlayerInterfaceView>& card,
                 EnergyTable energyValues = {});

    const Ref<ZNGEHeroVO>& hero() const;
    /// The button of the hero's nth active power.
    const Ref<Sprite>& powerButton(int index) const { return _buttons.at(static_cast<std::size_t>(index)); }
    int numPowers() const { return countOf(_buttons); }
    /// On the stage, the most that the nth power's button covers while its rings turn.
    Rectangle powerArea(int index) const;
    /// Selects the selected power if it is charged, or else the first that is, so that a tap on it releases it. Which
    /// it selected; none when no power is charged.
    std::optional<int> selectCharged();

private:
    void construct() override;
    Ref<Sprite> addPowerButton(std::size_t index);
    void addHalo();
    void addTexts();

    bool isCharged(const ZNGEPowerVO& power) const;
    void onPowerTapped(std::size_t index);
    void select(std::size_t index);
    void showTexts(const ZNGEPowerVO& power);
    void slideIn(const Ref<DisplayObject>& object, const Rectangle& box, Point offset);

    Ref<ZNGECustomAssetManager> _assetManager;
    Ref<KTPlayerInterfaceView> _card;
    EnergyTable _energyValues;
    PowerList _powers;
    std::size_t _selected = 0;

    std::vector<Ref<Sprite>> _buttons;
    Ref<Sprite> _halo;
    Ref<Image> _costGem;
    Ref<ZNGETextField> _cost;
    Ref<ZNGETextField> _name;
    Ref<ZNGETextField> _description;
};

} // namespace velkaro
