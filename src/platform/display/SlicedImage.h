#pragma once

#include "platform/display/Image.h"

namespace velkaro {

/// A picture whose middle stretches while its borders keep their size. Width and height resize it and leave the scale
/// out. It starts at the texture's size.
class NineSliceImage : public Image {
public:
    /// `grid` is the middle, in the texture's units.
    NineSliceImage(Ref<Texture> texture, const Rectangle& grid) : Image(std::move(texture)), _grid(grid) {}

    double width() const override { return unscaledSize().width; }
    double height() const override { return unscaledSize().height; }
    void setWidth(double width) override;
    void setHeight(double height) override;

protected:
    void paint(Painter& painter) override;
    /// How much larger than in the texture the left and right borders are drawn.
    virtual double borderScale() const { return 1; }

private:
    Rectangle _grid;
};

/// A horizontal bar with two caps, which keep their proportions at any height.
class ThreeSliceImage : public NineSliceImage {
public:
    /// The widths of the left cap and of the middle; the rest is the right cap.
    ThreeSliceImage(const Ref<Texture>& texture, double first, double middle);

protected:
    double borderScale() const override;
};

} // namespace velkaro
