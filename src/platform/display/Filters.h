#pragma once

#include "platform/core/Geometry.h"
#include "platform/core/Object.h"
#include "platform/render/Painter.h"

#include <optional>

namespace velkaro {

/// Changes the look of a display object and all that it holds. A change of its values shows at once. It owns nothing on
/// the graphics card, so dropping it is enough.
class Filter : public Object {
public:
    /// Runs before the object is painted; when it begins a layer, `end` runs after.
    virtual std::optional<Painter::Layer> begin(Painter& painter) const { return painter.beginLayer(); }
    virtual void end(Painter&, const Painter::Layer&) const {}
};

/// Steps that apply in the order of the calls: `filter->adjustSaturation(-1).tint(0xFF0000, 0.25)`. It is applied while
/// drawing, without a second pass, so there is no output to cache.
class ColorMatrixFilter final : public Filter {
public:
    /// -1 is grey.
    ColorMatrixFilter& adjustSaturation(double amount);
    /// +1 is a white silhouette.
    ColorMatrixFilter& adjustBrightness(double amount);
    /// Moves each pixel by `amount` toward `color` times its luminance.
    ColorMatrixFilter& tint(Color color, double amount = 1);
    ColorMatrixFilter& reset();

    const ColorMatrix& matrix() const { return _matrix; }
    std::optional<Painter::Layer> begin(Painter& painter) const override;

private:
    ColorMatrixFilter& append(const ColorMatrix& step);

    ColorMatrix _matrix;
};

/// The filters of one step: `ring->setFilter(tintFilter(color))`.
Ref<ColorMatrixFilter> tintFilter(Color color, double amount = 1);
Ref<ColorMatrixFilter> brightnessFilter(double amount);
Ref<ColorMatrixFilter> saturationFilter(double amount);

/// A blur of 1 spreads over a few units; 0 leaves that axis sharp.
class BlurFilter final : public Filter {
public:
    explicit BlurFilter(double blurX = 1, double blurY = 1) : _blur{blurX, blurY} {}

    double blurX() const { return _blur.x; }
    double blurY() const { return _blur.y; }
    void setBlurX(double blur);
    void setBlurY(double blur);

    void end(Painter& painter, const Painter::Layer& layer) const override;

private:
    Point _blur;
};

/// A halo behind the object's shape.
class GlowFilter final : public Filter {
public:
    explicit GlowFilter(Color color, double alpha = 1, double blur = 1) : _color(color), _alpha(alpha), _blur(blur) {}

    void end(Painter& painter, const Painter::Layer& layer) const override;

private:
    Color _color;
    double _alpha;
    double _blur;
};

} // namespace velkaro
