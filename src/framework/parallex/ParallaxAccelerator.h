#pragma once

#include "platform/core/Geometry.h"
#include "platform/core/Object.h"

#include <vector>

namespace velkaro {

class Accelerometer;
class DisplayObject;

/// Lets the layers of a backdrop glide against a displacement, level 0 furthest and fastest. Register the layers, then
/// start it in one of its two modes. It runs for as long as it is held, or until it is disposed.
class ParallaxAccelerator final : public Object {
public:
    struct Layer {
        Ref<DisplayObject> object;
        /// Where it stood when it was registered.
        Point home;
        /// Where it has glided to. Following the tilt, it stands there to the nearest whole unit from its home.
        Point position;
    };

    explicit ParallaxAccelerator(bool horizontalEnabled = true, bool verticalEnabled = false)
        : _horizontalEnabled(horizontalEnabled), _verticalEnabled(verticalEnabled) {}

    bool horizontalEnabled() const { return _horizontalEnabled; }
    void setHorizontalEnabled(bool enabled) { _horizontalEnabled = enabled; }
    bool verticalEnabled() const { return _verticalEnabled; }
    void setVerticalEnabled(bool enabled) { _verticalEnabled = enabled; }
    /// The displacement that a full tilt asks for.
    void setFactorX(int factor) { _factorX = factor; }
    void setFactorY(int factor) { _factorY = factor; }
    /// The share of the displacement that each level adds.
    void setDisplacementFactor(double factor) { _displacementFactor = factor; }
    /// Their product is the share of the remaining way that each level adds to one pass.
    void setAccelerationBase(double base) { _accelerationBase = base; }
    void setAccelerationFactor(double factor) { _accelerationFactor = factor; }

    void registerObjectAtLevel(const Ref<DisplayObject>& target, int level);
    const std::vector<std::vector<Layer>>& levels() const { return _levels; }

    /// Follows the device's tilt, or the pointer where it has no accelerometer, on every frame.
    void initWithAccelerometer();
    /// Follows `updateDisplacement`.
    void init();
    void updateDisplacement(double dx, double dy = 0);

private:
    void onDispose() override;
    void followPointer();
    void aimAt(double shareX, double shareY);
    void followFrames(bool follows);
    void update();
    /// Whether the layer is still on its way.
    bool glide(Layer& layer, int depth) const;

    std::vector<std::vector<Layer>> _levels;
    Point _displacement;
    bool _horizontalEnabled;
    bool _verticalEnabled;
    int _factorX = 400;
    int _factorY = 200;
    double _displacementFactor = 0.2;
    double _accelerationBase = 0.015;
    double _accelerationFactor = 0.9;
    bool _automatic = false;
    bool _updating = false;
    Ref<Accelerometer> _accelerometer;
};

} // namespace velkaro
