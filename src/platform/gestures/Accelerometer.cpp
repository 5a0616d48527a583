/*
 * Finds the first accelerometer that SDL lists, opens it on construction and polls it with a
 * repeating timer, passing each successful reading to the callback. Without a sensor no timer is
 * started.
 */
#include "platform/gestures/Accelerometer.h"

#include "platform/runtime/Runtime.h"
#include "platform/runtime/Timer.h"

#include <SDL.h>
#include <array>
#include <optional>

namespace velkaro {

namespace {

constexpr double READ_INTERVAL_MILLISECONDS = 33;

std::optional<int> findSensor() {
    // The sensor subsystem is started on first need, and not before there is a window. Later calls
    // find it running and skip the start.
    if (!runtime().window() || (SDL_WasInit(SDL_INIT_SENSOR) == 0 && SDL_InitSubSystem(SDL_INIT_SENSOR) != 0))
        return std::nullopt;
    for (int index = 0; index < SDL_NumSensors(); ++index)
        if (SDL_SensorGetDeviceType(index) == SDL_SENSOR_ACCEL)
            return index;
    return std::nullopt;
}

} // namespace

bool Accelerometer::isSupported() {
    return findSensor().has_value();
}

Accelerometer::~Accelerometer() {
    if (_sensor)
        SDL_SensorClose(static_cast<SDL_Sensor*>(_sensor));
}

void Accelerometer::construct() {
    Object::construct();
    if (const std::optional<int> index = findSensor())
        _sensor = SDL_SensorOpen(*index);
    if (_sensor)
        Timer::repeating(this, READ_INTERVAL_MILLISECONDS, [this] { read(); });
}

void Accelerometer::read() {
    // SDL returns 0 on success, so a failed read reports nothing. It gives metres per second
    // squared: 9.80665 along x becomes 1.
    std::array<float, 2> values{};
    if (SDL_SensorGetData(static_cast<SDL_Sensor*>(_sensor), values.data(), values.size()) == 0)
        _onUpdate(Point{values[0], values[1]} * (1 / SDL_STANDARD_GRAVITY));
}

} // namespace velkaro
