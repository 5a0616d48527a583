#pragma once

#include "game/gui/Pieces.h"

namespace velkaro {

/// The dark band beneath the header that holds a shop's title.
class ShopStrip final : public Sprite {
public:
    static constexpr double TOP = 78;
    static constexpr double HEIGHT = 64;
    static constexpr double BOTTOM = TOP + HEIGHT;

    explicit ShopStrip(double width) {
        setY(TOP);
        add<Quad>(width, HEIGHT, Colors::BLACK)->setAlpha(0.45);
    }
};

} // namespace velkaro
