#pragma once

#include "platform/display/Sprite.h"

namespace velkaro {

class Image;

/// The navy band under a screen's bottom buttons, trimmed in gold. It starts as wide as the stage; width and height
/// resize it.
class KTBottomBar : public Sprite {
public:
    static constexpr double HEIGHT = 56;

    void setWidth(double width) override;
    void setHeight(double height) override;

protected:
    void construct() override;

private:
    Ref<Image> _band;
    Ref<Image> _line;
};

} // namespace velkaro
