#pragma once

#include "platform/display/Sprite.h"

namespace velkaro {

class Quad;

/// The dark band under a screen's bottom buttons. It starts as wide as the stage; width and height resize it.
class KTBottomBar : public Sprite {
public:
    static constexpr double HEIGHT = 56;

    void setWidth(double width) override;
    void setHeight(double height) override;

protected:
    void construct() override;

private:
    Ref<Quad> _band;
    Ref<Quad> _line;
};

} // namespace velkaro
