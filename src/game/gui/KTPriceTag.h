#pragma once

#include "platform/display/Sprite.h"

namespace velkaro {

class Image;
class ZNGETextField;

/// A button's price on a plate, with an optional icon over the plate's left end.
class KTPriceTag final : public Sprite {
public:
    /// Lays the tag out from its origin, with the plate centred on `plateY` and the icon on `iconY`.
    void show(double price, const Ref<DisplayObject>& icon, double plateY, double iconY);
    /// The room that it asks for.
    double span() const { return _span; }

private:
    void construct() override;

    Ref<Image> _plate;
    Ref<ZNGETextField> _text;
    Ref<DisplayObject> _icon;
    double _span = 0;
};

} // namespace velkaro
