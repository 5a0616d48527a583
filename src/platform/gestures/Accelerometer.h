#pragma once

#include "platform/core/Callback.h"
#include "platform/core/Geometry.h"
#include "platform/core/Object.h"

namespace velkaro {

/// Reports the device's tilt until it is disposed or dropped. Where there is no sensor it stays silent: follow
/// `Stage::POINTER_MOVE` and `Stage::pointerPosition` instead.
class Accelerometer final : public Object {
public:
    static bool isSupported();

    /// `onUpdate` gets the accelerations along the device's x and y axes, in units of gravity.
    explicit Accelerometer(Callback<Point> onUpdate) : _onUpdate(std::move(onUpdate)) {}

private:
    ~Accelerometer() override;
    void construct() override;
    void read();

    Callback<Point> _onUpdate;
    void* _sensor = nullptr;
};

} // namespace velkaro
