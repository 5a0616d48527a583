#pragma once

#include "platform/display/Sprite.h"

namespace velkaro {

class AssetManager;
class Image;

/// One level on a power's track, around its origin.
class KTCharacterSheetAbilityIcon final : public Sprite {
public:
    static constexpr double POP_SECONDS = 0.5;

    enum class State {
        Locked,
        /// The next level, while the hero has one to spend.
        Available,
        Unlocked,
    };

    KTCharacterSheetAbilityIcon(Ref<AssetManager> assets, int level);

    int level() const { return _level; }
    State state() const { return _state; }
    /// An unlocked icon takes the colour of its power's gem.
    void setState(State state, Color gemColor);
    bool selected() const;
    void setSelected(bool selected);
    void upgradeLevelAnimation(double delay = 0);

    /// The disc, without its glow.
    Rectangle localBounds() const override;
    Rectangle boundsUnder(const Matrix& matrix) const override { return matrix.apply(localBounds()); }

private:
    Ref<AssetManager> _assets;
    int _level;
    State _state = State::Locked;
    Ref<Image> _disc;
    Ref<Image> _glow;
    /// It pops while the symbol inside it may pulse.
    Ref<Sprite> _symbolHolder;
    Ref<Image> _symbol;
    Ref<Image> _padlock;
};

} // namespace velkaro
