#pragma once

#include "platform/display/Sprite.h"

namespace velkaro {

class AssetManager;

/// The bar that fills while a hero tile is held down.
class KTHeroListItemDragger : public Sprite {
public:
    explicit KTHeroListItemDragger(const AssetManager& assets);

    /// From 0 to 1.
    double value() const { return _progress; }
    void setValue(double progress);

private:
    Ref<Sprite> _bar;
    Size _barSize;
    double _progress = 0;
};

} // namespace velkaro
