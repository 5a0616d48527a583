#include "platform/ui/Scroller.h"

#include "platform/display/Stage.h"
#include "platform/display/TouchEvent.h"
#include "platform/render/Painter.h"
#include "platform/tween/Tween.h"

#include <algorithm>
#include <cmath>

namespace velkaro {

namespace {

/// Less than a gesture's slop, so that a scroll is settled before a swipe is.
constexpr double DRAG_THRESHOLD = 14;
/// Speeds are in units a second.
constexpr double SLOWEST_THROW = 60;
constexpr double FASTEST_THROW = 6000;
constexpr double PAGE_FLICK_SPEED = 250;
constexpr double COAST_SECONDS = 1.4;
/// A glide eases out quartically, so it starts at this many times its mean speed.
constexpr double GLIDE_START_FACTOR = 4;
/// A touch stops a coast that has farther than this to go, and is then no tap.
constexpr double CATCH_DISTANCE = 12;
constexpr double MAX_OVERSHOOT = 60;
constexpr double PAGE_SNAP_SECONDS = 0.5;
constexpr double WHEEL_STEP = 120;
constexpr double WHEEL_SECONDS = 0.35;
constexpr int MAX_SETTLING_PASSES = 4;

double lengthOf(Point vector) {
    return std::hypot(vector.x, vector.y);
}

} // namespace

void Scroller::construct() {
    Control::construct();
    addChild(_content);
    addEventListener(TouchEvent::TOUCH, this, &Scroller::onTouch);
    addEventListener(WheelEvent::WHEEL, this, &Scroller::onWheel);
}

void Scroller::setElasticity(double share, double snapSeconds) {
    _elasticity = share;
    _snapSeconds = snapSeconds;
}

Point Scroller::maxScrollPosition() {
    validate();
    return limit();
}

Point Scroller::limit() const {
    return {std::max(0.0, _contentSize.width - _view.width), std::max(0.0, _contentSize.height - _view.height)};
}

Point Scroller::withinEnds(Point position) const {
    return {std::clamp(position.x, 0.0, limit().x), std::clamp(position.y, 0.0, limit().y)};
}

// So that what lies behind a scroller of full pages is not drawn while a page fills the view.
Rectangle Scroller::coveredArea() const {
    const bool blendsNormally =
        _content->blendMode() == BlendMode::Inherit || _content->blendMode() == BlendMode::Normal;
    if (!_content->visible() || _content->alpha() < 1 || !blendsNormally || _content->filter())
        return {};
    Rectangle largest;
    for (const Ref<DisplayObject>& child : _content->children()) {
        Rectangle area = child->hiddenArea(_content->matrix());
        if (clipRect())
            area = intersect(area, *clipRect());
        if (!area.isEmpty() && area.width * area.height > largest.width * largest.height)
            largest = area;
    }
    return largest;
}

int Scroller::pageIndex() const {
    return _view.width > 0 ? toInt(roundHalfUp(withinEnds(_position).x / _view.width)) : 0;
}

int Scroller::pageCount() {
    validate();
    return _view.width > 0 ? toInt(roundHalfUp(limit().x / _view.width)) + 1 : 1;
}

Point Scroller::pagePosition(int page) const {
    return withinEnds({page * _view.width, _position.y});
}

bool Scroller::playerScrolls(Axis axis) const {
    const ScrollPolicy policy = axis == Axis::Horizontal ? _horizontalPolicy : _verticalPolicy;
    return isEnabled() && (policy == ScrollPolicy::On || (policy == ScrollPolicy::Auto && along(axis, limit()) >= 1));
}

void Scroller::scrollToPosition(Point position, double seconds) {
    scrollTo([position] { return position; }, seconds);
}

void Scroller::scrollToPageIndex(int page, double seconds) {
    scrollTo([this, page] { return pagePosition(page); }, seconds);
}

void Scroller::scrollTo(std::function<Point()> destination, double seconds) {
    _request = Request{std::move(destination), seconds};
    requestLayout();
    // Off the stage the content would be built before it can be measured.
    if (stage())
        validate();
}

// Off the stage the content may not be built yet, so the request is served again there.
void Scroller::serveRequest() {
    if (!_request || (!stage() && _request->seconds > 0))
        return;
    const Request request = *_request;
    if (stage())
        _request.reset();
    _finger = Finger::None;
    const Point destination = withinEnds(request.destination());
    if (destination != _position || _scrolling)
        glide(destination, request.seconds, [this] { setScrolling(false); });
    // What comes into view may measure otherwise than what was measured before, so a scroll that takes no time looks
    // again until it rests where it asks.
    for (int pass = 0; request.seconds <= 0 && pass < MAX_SETTLING_PASSES; ++pass) {
        const Point settled = withinEnds(request.destination());
        if (settled == _position)
            break;
        moveTo(settled);
    }
}

void Scroller::stopScrolling() {
    _request.reset();
    _finger = Finger::None;
    settle();
}

Size Scroller::measure() {
    _contentSize = measureContent(sizeFor({}));
    return _contentSize;
}

void Scroller::arrange(Size size) {
    _view = size;
    setClipRect(_clipsContent ? std::optional(Rectangle{0, 0, size.width, size.height}) : std::nullopt);
    serveRequest();
    if (!_scrolling)
        moveTo(withinEnds(_position));
    onViewChanged();
}

// While it moves, the content is drawn as a scroll, which the renderer keeps in a picture of its own and moves by whole
// pixels, drawing only what comes into view and what changes in it. At rest it is drawn as it lies.
void Scroller::paint(Painter& painter) {
    if (!_scrolling || !_clipsContent)
        return Control::paint(painter);
    const std::optional<Painter::Scroll> scroll =
        painter.beginScroll(this, {0, 0, _view.width, _view.height}, _content->matrix());
    if (!scroll)
        return Control::paint(painter);
    _content->renderOnWholePixels(painter);
    painter.endScroll(*scroll);
}

DisplayObject* Scroller::hitContent(Point point) {
    DisplayObject* child = Control::hitContent(point);
    return child ? child : DisplayObject::hitContent(point); // NOLINT(bugprone-parent-virtual-call): its own area
}

void Scroller::onEnterStage() {
    Control::onEnterStage();
    if (_request)
        requestLayout();
    stage()->addEventListener(TouchEvent::TAKEN, this, &Scroller::onTouchTaken);
}

void Scroller::onLeaveStage() {
    if (_finger != Finger::None)
        stopScrolling();
    Control::onLeaveStage();
}

void Scroller::onTouch(TouchEvent& touch) {
    const Point finger = globalToLocal(touch.position());
    if (touch.phase() == TouchPhase::Began) {
        _finger = Finger::Down;
        _dragFinger = finger;
        _tracker.restart(finger);
        if (_coasting && lengthOf(_glideEnd - _position) > CATCH_DISTANCE)
            beginDrag(finger);
        return;
    }
    _tracker.add(finger);
    if (touch.phase() != TouchPhase::Moved) {
        if (std::exchange(_finger, Finger::None) == Finger::Dragging)
            letGo(touch.phase() == TouchPhase::Ended ? _tracker.velocity() * -1 : Point{});
        return;
    }
    if (_finger == Finger::Down) {
        const Point travelled = finger - _dragFinger;
        const Axis axis = std::abs(travelled.x) > std::abs(travelled.y) ? Axis::Horizontal : Axis::Vertical;
        if (playerScrolls(axis) && std::abs(along(axis, travelled)) >= DRAG_THRESHOLD)
            beginDrag(_dragFinger + travelled * (DRAG_THRESHOLD / lengthOf(travelled)));
    }
    if (_finger == Finger::Dragging)
        drag(finger);
}

void Scroller::onTouchTaken() {
    if (_finger == Finger::Down)
        _finger = Finger::None;
}

void Scroller::beginDrag(Point finger) {
    disposeAndClear(_glide);
    _request.reset();
    _coasting = false;
    _finger = Finger::Dragging;
    _dragFinger = finger;
    // Caught beyond an end, the content stays under the finger.
    const Point inside = withinEnds(_position);
    _dragPosition = _elasticity > 0 ? inside + (_position - inside) * (1 / _elasticity) : inside;
    if (stage())
        stage()->dispatchEventWith(TouchEvent::TAKEN);
    setScrolling(true);
}

Point Scroller::onPlayerAxes(Point vector) const {
    return {playerScrolls(Axis::Horizontal) ? vector.x : 0, playerScrolls(Axis::Vertical) ? vector.y : 0};
}

void Scroller::drag(Point finger) {
    const Point pulled = _dragPosition - onPlayerAxes(finger - _dragFinger);
    const Point inside = withinEnds(pulled);
    moveTo(inside + (pulled - inside) * _elasticity);
}

void Scroller::letGo(Point velocity) {
    velocity = onPlayerAxes(velocity);
    const double speed = lengthOf(velocity);
    if (_snapsToPages && _view.width > 0 && std::abs(velocity.x) >= PAGE_FLICK_SPEED) {
        const double pages = _position.x / _view.width;
        glide(pagePosition(toInt(velocity.x > 0 ? std::floor(pages) + 1 : std::ceil(pages) - 1)), PAGE_SNAP_SECONDS,
              [this] { setScrolling(false); });
    } else if (!_snapsToPages && speed >= SLOWEST_THROW && _position == withinEnds(_position)) {
        coast(velocity * std::min(1.0, FASTEST_THROW / speed));
    } else {
        settle();
    }
}

// A throw that would pass an end keeps its starting speed, overshoots a little and springs back.
void Scroller::coast(Point velocity) {
    const Point free = _position + velocity * (COAST_SECONDS / GLIDE_START_FACTOR);
    const Point inside = withinEnds(free);
    const double excess = lengthOf(free - inside);
    const Point end = excess > 0 ? inside + (free - inside) * std::min(_elasticity, MAX_OVERSHOOT / excess) : free;
    glide(end, GLIDE_START_FACTOR * lengthOf(end - _position) / lengthOf(velocity), [this] { settle(); });
    _coasting = static_cast<bool>(_glide);
}

void Scroller::settle() {
    const Point rest = _snapsToPages ? pagePosition(pageIndex()) : withinEnds(_position);
    if (rest != _position || _scrolling)
        glide(rest, _snapsToPages ? PAGE_SNAP_SECONDS : _snapSeconds, [this] { setScrolling(false); });
}

void Scroller::onWheel(WheelEvent& wheel) {
    const Point notches = wheel.notches();
    // Most mice have one wheel, which then also moves a row.
    const Point step = onPlayerAxes({notches.x - (playerScrolls(Axis::Vertical) ? 0 : notches.y), -notches.y});
    if (step == Point{} || _finger == Finger::Dragging)
        return;
    wheel.stopPropagation();
    if (!_snapsToPages)
        scrollToPosition((_glide && !_coasting ? _glideEnd : _position) + step * WHEEL_STEP, WHEEL_SECONDS);
    else if (!_scrolling && step.x != 0)
        scrollToPageIndex(pageIndex() + (step.x > 0 ? 1 : -1), PAGE_SNAP_SECONDS);
}

void Scroller::glide(Point destination, double seconds, Callback<> then) {
    disposeAndClear(_glide);
    _coasting = false;
    _glideEnd = destination;
    setScrolling(true);
    if (seconds <= 0 || destination == _position) {
        moveTo(destination);
        return then();
    }
    _glide = tween(this, nullptr, seconds)
                 .value(1, 0,
                        [this, destination, way = destination - _position](double left) {
                            moveTo(destination - way * left);
                        })
                 .ease(easing::QUART_OUT)
                 .onComplete([this, then] {
                     _glide = nullptr;
                     _coasting = false;
                     then();
                 });
}

void Scroller::moveTo(Point position) {
    if (std::exchange(_position, position) == position)
        return;
    _content->setPosition(Point{} - position);
    onViewChanged();
    dispatchEventWith(Event::SCROLL);
}

void Scroller::setScrolling(bool scrolling) {
    if (std::exchange(_scrolling, scrolling) == scrolling)
        return;
    // Its content is drawn otherwise while it moves.
    requestRedraw();
    // The content may have shrunk meanwhile.
    if (!scrolling)
        moveTo(withinEnds(_position));
    dispatchEventWith(scrolling ? SCROLL_START : SCROLL_COMPLETE);
}

} // namespace velkaro
