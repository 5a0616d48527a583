#pragma once

#include "platform/display/Sprite.h"

namespace velkaro {

class AssetManager;
class KTHeroListItem;
class ZNGEHeroVO;

/// The look of a drag into the lineup: a ghost of the hero under the finger, big over the lineup and small below it,
/// and a glow on the place that it would take. It lies at the stage's origin.
class LineupDrag final : public Sprite {
public:
    /// `glowLayer` lies beneath the lineup's tiles.
    LineupDrag(Ref<AssetManager> assets, Ref<Sprite> glowLayer);

    /// Parts the lineup from the rest of the squad.
    static double middleLine();
    static Point centerOf(int place);

    void resetGlows();
    void begin(const Ref<ZNGEHeroVO>& hero, Point start);
    void moveTo(Point finger);
    /// The ghost flies to the place or, without one, back to where it started.
    void end(std::optional<int> place);

    const Ref<ZNGEHeroVO>& hero() const { return _hero; }
    std::optional<int> activePlace() const { return _activePlace; }

private:
    template <class Item> void showGhostAs();
    void setActivePlace(std::optional<int> place);

    Ref<AssetManager> _assets;
    Ref<Sprite> _glowLayer;
    Ref<ZNGEHeroVO> _hero;
    Point _start;
    /// Centred on the finger; it holds the tile.
    Ref<Sprite> _ghost;
    Ref<KTHeroListItem> _tile;
    std::optional<int> _activePlace;
};

} // namespace velkaro
