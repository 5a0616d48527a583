#pragma once

#include "platform/core/Numbers.h"
#include "platform/display/Sprite.h"

namespace velkaro {

/// A control's background of one picture, which on each axis is either centred in the size given or stretched to it.
class ImageCenterSkin : public Sprite {
public:
    explicit ImageCenterSkin(Ref<DisplayObject> picture, bool horizAlign = true, bool vertAlign = true);

    /// The size last set, whatever the picture's; unset at first.
    double width() const override { return _size.width; }
    double height() const override { return _size.height; }
    void setWidth(double width) override;
    void setHeight(double height) override;

private:
    Ref<DisplayObject> _picture;
    bool _horizAlign;
    bool _vertAlign;
    Size _size{NOT_A_NUMBER, NOT_A_NUMBER};
};

} // namespace velkaro
