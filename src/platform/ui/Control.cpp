/*
 * Gathers changes to a control and settles them in one validation. `invalidate` marks aspects and
 * `requestLayout` asks for a layout alone; both queue the control and, if a side is measured, pass
 * the request to a parent control. `validate` initializes, draws what is marked, lays out if that
 * is still due, and reports a changed size. Reading a measured side validates at once.
 */
#include "platform/ui/Control.h"

#include "platform/ui/ValidationQueue.h"

#include <algorithm>
#include <cmath>

namespace velkaro {

namespace {

constexpr int MAX_DRAW_PASSES = 2;

/// Keeps a flag up while it lives.
class Raised {
public:
    // Restores the former value rather than false, so the guard in `initializeOnce` does not lower
    // the flag that `validate` has raised.
    explicit Raised(bool& flag) : _flag(flag), _former(std::exchange(flag, true)) {}
    Raised(const Raised&) = delete;
    Raised& operator=(const Raised&) = delete;
    ~Raised() { _flag = _former; }

private:
    bool& _flag;
    bool _former;
};

bool holds(const std::vector<std::string>& aspects, std::string_view aspect) {
    return std::ranges::find(aspects, aspect) != aspects.end();
}

} // namespace

void Control::setWidth(double width) {
    setSide(_explicitSize.width, width);
}

void Control::setHeight(double height) {
    setSide(_explicitSize.height, height);
}

void Control::setSide(double& side, double length) {
    // NaN never equals itself, so clearing a side that is already clear needs its own test.
    if (side == length || (std::isnan(side) && std::isnan(length)))
        return;
    side = length;
    invalidate(SIZE);
    // With both sides set `becomeDue` leaves the parent out, yet a new set size still concerns it.
    requestParentLayout();
}

// Validating only does early what would be done anyway, so a reader may.
double Control::actualWidth() const {
    if (!std::isnan(_explicitSize.width))
        return _explicitSize.width;
    // During a validation this returns at once, and the size reached so far is read.
    const_cast<Control*>(this)->validate();
    return _size.width;
}

double Control::actualHeight() const {
    if (!std::isnan(_explicitSize.height))
        return _explicitSize.height;
    const_cast<Control*>(this)->validate();
    return _size.height;
}

Rectangle Control::localBounds() const {
    return {0, 0, actualWidth(), actualHeight()};
}

Size Control::sizeFor(Size wanted) const {
    const auto side = [](double set, double length, double least, double most) {
        // A set side ignores the limits. Otherwise, with limits of 50 and 200, 300 gives 200 and
        // 20 gives 50; the minimum wins if it exceeds the maximum.
        return std::isnan(set) ? std::max(least, std::min(length, most)) : set;
    };
    return {side(_explicitSize.width, wanted.width, _minSize.width, _maxSize.width),
            side(_explicitSize.height, wanted.height, _minSize.height, _maxSize.height)};
}

void Control::invalidate(std::string_view aspect) {
    if (!holds(_marked, aspect))
        _marked.emplace_back(aspect);
    becomeDue();
}

bool Control::isInvalid(std::string_view aspect) const {
    // Reads the marks of the current pass; those made inside `draw` show up in the next.
    return holds(_drawing, ALL) || holds(_drawing, aspect);
}

void Control::requestLayout() {
    // Children resized by `arrange` ask for a layout in turn, which would otherwise never settle.
    if (_layingOut)
        return;
    _layoutIsDue = true;
    becomeDue();
}

void Control::becomeDue() {
    if (_validating || isDisposed())
        return;
    ValidationQueue::add(*this);
    if (std::isnan(_explicitSize.width) || std::isnan(_explicitSize.height))
        requestParentLayout();
}

void Control::requestParentLayout() {
    // Only a direct parent is asked, so a plain sprite in between stops the request.
    if (auto* control = dynamic_cast<Control*>(parent()))
        control->requestLayout();
}

void Control::validate() {
    if (_validating || isDisposed() || !isDue())
        return;
    const Size former = _size;
    {
        const Raised validating(_validating);
        initializeOnce();
        // A new size is drawn too, since subclasses place their parts by it.
        if (_marked.empty())
            layOut();
        if (_size != former)
            invalidate(SIZE);
        for (int pass = 0; pass < MAX_DRAW_PASSES && !_marked.empty() && !isDisposed(); ++pass) {
            // Emptied before `draw`, so that marks made inside it are kept for the second pass.
            _drawing = std::exchange(_marked, {});
            // Set so that a `draw` which skips the base is still followed by a layout.
            _layoutIsDue = true;
            draw();
        }
        // Marks left after the last pass are dropped.
        _marked.clear();
        _drawing.clear();
        if (_layoutIsDue && !isDisposed())
            layOut();
    }
    // Sent with `_validating` lowered, so listeners can mark the control again and have it queued.
    if (_size != former)
        dispatchEventWith(Event::RESIZE);
}

void Control::initializeOnce() {
    if (std::exchange(_initialized, true))
        return;
    // Marks made by `initialize` do not queue the control; the caller deals with them afterwards.
    const Raised validating(_validating);
    initialize();
}

void Control::draw() {
    layOut();
}

void Control::layOut() {
    const Raised layingOut(_layingOut);
    _layoutIsDue = false;
    change(_size, sizeFor(measure()));
    arrange(_size);
}

void Control::onEnterStage() {
    Sprite::onEnterStage();
    initializeOnce();
    // Children that build on the stage had no size for an earlier layout.
    if (!_created)
        requestLayout();
    if (isDue() || !_created)
        ValidationQueue::add(*this);
}

} // namespace velkaro
