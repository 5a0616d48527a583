/*
 * Turns filter settings into painter calls. Colour steps fold into one matrix that `begin` hands
 * to the painter without a layer, while blur and glow inherit a `begin` that opens one and do
 * their work in `end`. A filter has no link to the objects that use it, so a changed value redraws
 * the current stage.
 */
#include "platform/display/Filters.h"

#include "platform/display/Stage.h"

#include <algorithm>

namespace velkaro {

namespace {

constexpr std::array<float, 3> LUMINANCE{0.299F, 0.587F, 0.114F};
/// The standard deviation, in units, of a blur of 1.
constexpr double BLUR_SPREAD = 1.5;
constexpr double GLOW_SPREAD = 2.5;

// Blends the identity with a matrix that turns a pixel into its luminance times `color`. With
// white and a share of 1, each row is 0.299, 0.587, 0.114, so the channels come out equal; a
// negative share moves away from grey.
ColorMatrix towardLuminance(Color color, double amount) {
    const std::array<float, 3> channels = channelsOf(color);
    const auto share = static_cast<float>(amount);
    ColorMatrix matrix;
    for (std::size_t row = 0; row < 3; ++row)
        for (std::size_t column = 0; column < 3; ++column)
            matrix.rows[row * 4 + column] = (row == column ? 1 - share : 0) + share * channels[row] * LUMINANCE[column];
    return matrix;
}

} // namespace

ColorMatrixFilter& ColorMatrixFilter::adjustSaturation(double amount) {
    return append(towardLuminance(Colors::WHITE, -amount));
}

ColorMatrixFilter& ColorMatrixFilter::adjustBrightness(double amount) {
    ColorMatrix step;
    step.rows[3] = step.rows[7] = step.rows[11] = static_cast<float>(amount);
    return append(step);
}

ColorMatrixFilter& ColorMatrixFilter::tint(Color color, double amount) {
    return append(towardLuminance(color, amount));
}

ColorMatrixFilter& ColorMatrixFilter::reset() {
    _matrix = {};
    return append({});
}

ColorMatrixFilter& ColorMatrixFilter::append(const ColorMatrix& step) {
    // The new step goes on the left, so it acts on the result of the earlier ones.
    _matrix = step * _matrix;
    Stage::redrawCurrent();
    return *this;
}

std::optional<Painter::Layer> ColorMatrixFilter::begin(Painter& painter) const {
    painter.transformColors(_matrix);
    return std::nullopt;
}

Ref<ColorMatrixFilter> tintFilter(Color color, double amount) {
    return &make<ColorMatrixFilter>()->tint(color, amount);
}

Ref<ColorMatrixFilter> brightnessFilter(double amount) {
    return &make<ColorMatrixFilter>()->adjustBrightness(amount);
}

Ref<ColorMatrixFilter> saturationFilter(double amount) {
    return &make<ColorMatrixFilter>()->adjustSaturation(amount);
}

void BlurFilter::setBlurX(double blur) {
    _blur.x = blur;
    Stage::redrawCurrent();
}

void BlurFilter::setBlurY(double blur) {
    _blur.y = blur;
    Stage::redrawCurrent();
}

void BlurFilter::end(Painter& painter, const Painter::Layer& layer) const {
    // Negative values count as 0 only here; a blur of 2 becomes a deviation of 3 units.
    painter.endBlurred(layer, Point{std::max(0.0, _blur.x), std::max(0.0, _blur.y)} * BLUR_SPREAD);
}

void GlowFilter::end(Painter& painter, const Painter::Layer& layer) const {
    painter.endWithGlow(layer, _blur * GLOW_SPREAD, _color, _alpha);
}

} // namespace velkaro
