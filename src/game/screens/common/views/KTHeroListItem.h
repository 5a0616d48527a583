#pragma once

#include "platform/ui/LayoutGroup.h"

namespace velkaro {

class Button;
class Image;
class KTHeroListItemDragger;
class LongPressGesture;
class Texture;
class ZNGEHeroVO;
class ZNGETextField;

/// The base of the hero tiles in the menus. It keeps the stamina shown up to date, and reports taps, drags and the
/// drink button with bubbling events; it never changes the hero.
class KTHeroListItem : public LayoutGroup {
public:
    /// Its data is `data()`.
    static constexpr const char* TOUCH_ITEM_EVENT = "touchItemSmall";
    /// Its data is a `DragStart`.
    static constexpr const char* DRAG_ITEM_EVENT = "dragItem";
    /// Its data is the hero.
    static constexpr const char* ENERGY_DRINK_EVENT = "energyDrink";

    struct DragStart {
        /// The finger, on the stage.
        double globalX = 0;
        double globalY = 0;
        Ref<ZNGEHeroVO> data;
    };

    /// The hero, or a placeholder's flag.
    virtual Value data() const { return _hero; }
    const Ref<ZNGEHeroVO>& hero() const { return _hero; }
    void setData(Ref<ZNGEHeroVO> hero);
    /// None shows the placeholder face.
    void setImageTexture(const Ref<Texture>& texture);

    /// Whether the selected chapter's restrictions are shown, from the next redraw on.
    bool showLocked() const { return _showLocked; }
    void setShowLocked(bool showLocked) { _showLocked = showLocked; }
    /// A vertical swipe or a long press starts a drag.
    bool isDraggable() const { return static_cast<bool>(_longPress); }
    void setIsDraggable(bool isDraggable);
    bool displayEnergyDrinkIcon() const { return _displayEnergyDrinkIcon; }
    void setDisplayEnergyDrinkIcon(bool display);

    /// Made on the first call.
    const Ref<Button>& getEnergyDrinkIcon();
    /// Bursts the drink, which takes half a second.
    void animateDrinkButton(Callback<> callback = {});
    /// From now on the stamina shown changes only with a redraw.
    void disableUpdateHealth();

protected:
    static constexpr const char* ENERGY_DRINK_ICON_IMAGE_NAME = "header_drink";
    static constexpr Color TIRED_COLOR = 0xFF4A4A;

    struct Pictures {
        const char* frame;
        const char* tiredFrame;
        const char* poweredFrame;
        const char* noImage;
    };

    void construct() override;

    /// Those of the big tile, unless overridden.
    virtual Pictures pictures() const;
    virtual void confirmImageTexture(const Ref<Texture>& /*texture*/) {}
    virtual void setHPEffect(bool /*tired*/) {}
    virtual void updateEnergyDrink(bool visible);
    virtual void onTick();

    /// Shows the stored stamina plus what has been regained since it was stored.
    void updateHP();
    void updatePowerEffect();
    /// Writes the hero's name, level and position.
    void updateLabels();
    /// The hero's field position.
    std::string lineup() const;

    /// The tile's look, which takes the taps and swipes.
    Ref<Sprite> _container;
    /// Made by the tiles that show a hero.
    Ref<Image> _frameImage;
    Ref<ZNGETextField> _hpLabel;
    Ref<ZNGETextField> _nameLabel;
    Ref<ZNGETextField> _levelLabel;
    Ref<ZNGETextField> _demarcationLabel;

private:
    bool isPowered() const;
    void redrawAll();
    void updateFrameTexture(bool tired);
    void onEnergyDrink(Event& event);

    void addGestures();
    void startDrag(Point position);
    void startPressTiming();
    void updateDragIndicator(Event& frame);
    void endPressTiming();

    Ref<ZNGEHeroVO> _hero;
    bool _showLocked = false;
    bool _displayEnergyDrinkIcon = true;
    /// The stamina last shown.
    std::optional<int> _currentHealth;
    Ref<Button> _energyDrinkIcon;
    Ref<DisplayObject> _poweredAnimation;

    Ref<LongPressGesture> _longPress;
    /// The seconds for which the press being timed has lasted.
    double _pressTime = 0;
    Ref<Sprite> _dragIndicatorContainer;
    Ref<KTHeroListItemDragger> _dragIndicator;
};

} // namespace velkaro
