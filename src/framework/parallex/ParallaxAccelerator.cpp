#include "framework/parallex/ParallaxAccelerator.h"

#include "framework/zngameengine/utils/StageLayoutUtils.h"
#include "platform/display/Stage.h"
#include "platform/gestures/Accelerometer.h"
#include "platform/runtime/FrameClock.h"

#include <algorithm>
#include <cmath>

namespace velkaro {

namespace {

constexpr Point DISPLACEMENT_LIMIT{200, 50};
/// What the vertical axis reads while the device is held as usual.
constexpr double RESTING_TILT = 0.7;
constexpr double SECONDS_BETWEEN_PASSES = 0.03;
constexpr double SMALLEST_MOVE = 0.5;
/// A layer this near to its goal stays, so that a screen at rest is not drawn again.
constexpr double CLOSE_ENOUGH = 0.05;

double stepTowards(double goal, double position, double rate) {
    return std::abs(goal - position) < CLOSE_ENOUGH ? 0 : (goal - position) * rate;
}

} // namespace

void ParallaxAccelerator::registerObjectAtLevel(const Ref<DisplayObject>& target, int level) {
    const auto index = static_cast<std::size_t>(level);
    if (index >= _levels.size())
        _levels.resize(index + 1);
    _levels.at(index).push_back({target, target->position(), target->position()});
    if (_automatic)
        followFrames(true);
}

void ParallaxAccelerator::initWithAccelerometer() {
    _automatic = true;
    _displacement = {};
    const Ref<Stage> stage = Stage::current();
    if (Accelerometer::isSupported())
        _accelerometer = make<Accelerometer>(guard([this](Point tilt) { aimAt(tilt.x, RESTING_TILT - tilt.y); }));
    else
        stage->addEventListener(Stage::POINTER_MOVE, this, &ParallaxAccelerator::followPointer);
    followFrames(true);
}

void ParallaxAccelerator::init() {
    _automatic = false;
    _displacement = {};
}

void ParallaxAccelerator::followPointer() {
    const Point centre = StageLayoutUtils::stageCenter().value();
    const Point offset = Stage::current()->pointerPosition() - centre;
    aimAt(offset.x / centre.x, offset.y / centre.y);
}

void ParallaxAccelerator::aimAt(double shareX, double shareY) {
    _displacement = {std::clamp(shareX * _factorX, -DISPLACEMENT_LIMIT.x, DISPLACEMENT_LIMIT.x),
                     std::clamp(shareY * _factorY, -DISPLACEMENT_LIMIT.y, DISPLACEMENT_LIMIT.y)};
    if (_automatic)
        followFrames(true);
}

// The layers at rest leave the frames alone, so that the loop may sleep, until the next aim.
void ParallaxAccelerator::followFrames(bool follows) {
    if (Stage* stage = Stage::current(); stage && follows)
        stage->addEventListener(Event::ENTER_FRAME, this, &ParallaxAccelerator::update);
    else if (stage)
        stage->removeEventListener(Event::ENTER_FRAME, this, &ParallaxAccelerator::update);
}

void ParallaxAccelerator::updateDisplacement(double dx, double dy) {
    _displacement = {static_cast<double>(toInt(dx)), static_cast<double>(toInt(dy))};
    if (!_updating)
        update();
}

void ParallaxAccelerator::update() {
    _updating = false;
    bool isMoving = false;
    int depth = countOf(_levels);
    for (std::vector<Layer>& level : _levels) {
        for (Layer& layer : level) {
            const Point before = layer.position;
            _updating |= glide(layer, depth);
            isMoving = isMoving || layer.position != before;
        }
        --depth;
    }
    if (_updating && !_automatic)
        frameClock().delayCall(this, SECONDS_BETWEEN_PASSES, [this] { update(); });
    else if (_automatic && !isMoving)
        followFrames(false);
}

// Following the tilt, a layer glides on every frame and slows down as it nears its goal: shown at whole units from its
// home, the last stretch of its way, which moves it by fractions of a pixel, leaves the frames as they were.
bool ParallaxAccelerator::glide(Layer& layer, int depth) const {
    DisplayObject& object = *layer.object;
    const Point goal = layer.home - _displacement * ((depth + 1) * _displacementFactor);
    const double rate = _accelerationBase * _accelerationFactor * depth;
    Point& position = _automatic ? layer.position : layer.position = object.position();
    Point step;
    if (_horizontalEnabled) {
        step.x = stepTowards(goal.x, position.x, rate);
        // Its left edge never comes into view.
        position.x = std::min(position.x + step.x, object.pivotX());
    }
    if (_verticalEnabled) {
        step.y = stepTowards(goal.y, position.y, rate);
        position.y += step.y;
    }
    const auto shown = [&](double at, double home) { return _automatic ? home + std::round(at - home) : at; };
    object.setPosition(shown(position.x, layer.home.x), shown(position.y, layer.home.y));
    return !object.isDisposed() && std::max(std::abs(step.x), std::abs(step.y)) >= SMALLEST_MOVE;
}

void ParallaxAccelerator::onDispose() {
    disposeAndClear(_accelerometer);
    _levels.clear();
    Object::onDispose();
}

} // namespace velkaro
