/*
 * Implements the placing, measuring, hit testing and drawing that display objects share. Setters
 * store a value and, where the picture changes, mark the chain of parents for a redraw, while the
 * matrix is rebuilt only when next read. Coordinates are converted by multiplying matrices along
 * the parent chain. Drawing runs from `render` through `renderContent` to `paint`, with the
 * filter, if any, wrapped around `paint`.
 */
#include "platform/display/DisplayObject.h"

#include "platform/display/Filters.h"
#include "platform/display/Stage.h"

#include <algorithm>
#include <cmath>

namespace velkaro {

void DisplayObject::place(double& field, double value) {
    if (field == value)
        return;
    field = value;
    _matrixIsStale = true;
    // Moving changes the parent's picture and not this object's own content, so the parent is
    // marked. A hidden object needs no redraw until `setVisible` shows it.
    if (_visible)
        redrawParent();
}

void DisplayObject::setPosition(double x, double y) {
    setX(x);
    setY(y);
}

void DisplayObject::setPivot(double x, double y) {
    setPivotX(x);
    setPivotY(y);
}

void DisplayObject::alignPivot(double shareX, double shareY) {
    const Rectangle content = localBounds();
    // The shares run over the local bounds: with x = 10 and width = 40, a share of 0.5 puts the
    // pivot at 30.
    setPivot(content.x + content.width * shareX, content.y + content.height * shareY);
}

void DisplayObject::setScale(double scale) {
    setScaleX(scale);
    setScaleY(scale);
}

double DisplayObject::width() const {
    return boundsUnder(Matrix::placement({}, _scale, _rotation)).width;
}

double DisplayObject::height() const {
    return boundsUnder(Matrix::placement({}, _scale, _rotation)).height;
}

void DisplayObject::setWidth(double width) {
    // `natural` is the width at a horizontal scale of 1. Unrotated, a natural width of 50 set to
    // 100 gives a scale of 2, or -2 if the object was mirrored. Without any natural width the
    // scale stays as it is.
    if (const double natural = boundsUnder(Matrix::placement({}, {1, _scale.y}, _rotation)).width; natural > 0)
        setScaleX(std::copysign(width / natural, _scale.x));
}

void DisplayObject::setHeight(double height) {
    if (const double natural = boundsUnder(Matrix::placement({}, {_scale.x, 1}, _rotation)).height; natural > 0)
        setScaleY(std::copysign(height / natural, _scale.y));
}

void DisplayObject::setSize(double width, double height) {
    setWidth(width);
    setHeight(height);
}

void DisplayObject::setAlpha(double alpha) {
    // Not-a-number fails the comparison and becomes 0, as negative numbers do.
    const double kept = alpha > 0 ? std::min(alpha, 1.0) : 0;
    if (std::exchange(_alpha, kept) != kept && _visible)
        redrawParent();
}

void DisplayObject::setVisible(bool visible) {
    if (std::exchange(_visible, visible) != visible)
        redrawParent();
}

void DisplayObject::setBlendMode(BlendMode mode) {
    change(_blendMode, mode);
}

void DisplayObject::setFilter(Ref<Filter> filter) {
    change(_filter, filter);
}

Stage* DisplayObject::stage() const {
    const DisplayObject* top = this;
    while (top->_parent)
        top = top->_parent;
    // Null when the topmost ancestor is not a stage, that is, when the object is not attached to
    // one.
    return const_cast<Stage*>(dynamic_cast<const Stage*>(top));
}

void DisplayObject::removeFromParent() {
    if (_parent)
        _parent->removeChild(this);
}

const Matrix& DisplayObject::matrix() const {
    if (std::exchange(_matrixIsStale, false))
        _matrix = Matrix::placement(_position, _scale, _rotation, _pivot);
    return _matrix;
}

// It climbs no higher than the common ancestor, so that a scale of 0 further up does no harm.
Matrix DisplayObject::matrixTo(const DisplayObject* space) const {
    // Tells whether `candidate` is `space` or one of its ancestors. For a null `space` nothing
    // qualifies, so the climb below goes on through the root.
    const auto holdsSpace = [space](const DisplayObject* candidate) {
        const DisplayObject* object = space;
        while (object && object != candidate)
            object = object->_parent;
        return object != nullptr;
    };
    Matrix up;
    const DisplayObject* common = this;
    // The parent's matrix goes on the left, so that the child's own is applied first.
    for (; common && !holdsSpace(common); common = common->_parent)
        up = common->matrix() * up;
    Matrix down;
    for (const DisplayObject* object = space; object != common; object = object->_parent)
        down = object->matrix() * down;
    // Goes up to the common ancestor and back down by the inverse. For siblings at x = 30 and x =
    // 10, the point 0 becomes 30 and then 20. When `down` has no inverse, every point collapses to
    // the origin.
    return down.inverted().value_or(Matrix::scaling(0, 0)) * up;
}

Point DisplayObject::localToGlobal(Point point) const {
    return matrixTo(nullptr).apply(point);
}

Point DisplayObject::globalToLocal(Point point) const {
    return matrixTo(nullptr).inverted().value_or(Matrix::scaling(0, 0)).apply(point);
}

// The rectangle, in the space that `outer` leads to, where this object hides whatever lies behind
// it. It is empty as soon as transparency, blending or a filter could let something show through.
Rectangle DisplayObject::hiddenArea(const Matrix& outer) const {
    const bool blendsNormally =
        _blendMode == BlendMode::Inherit || _blendMode == BlendMode::Normal || _blendMode == BlendMode::None;
    if (!_visible || _alpha < 1 || !blendsNormally || _filter)
        return {};
    const Matrix placed = outer * matrix();
    const Rectangle covered = coveredArea();
    // With b and c at 0 there is no rotation or skew, so the covered area stays an upright
    // rectangle. Otherwise its bounds would claim corners that it does not cover.
    return placed.b == 0 && placed.c == 0 && !covered.isEmpty() ? placed.apply(covered) : Rectangle{};
}

bool DisplayObject::isDrawnWhole() const {
    for (const DisplayObject* object = this; object; object = object->_parent)
        if (object->_alpha < 1 || object->_blendMode == BlendMode::Add || object->_blendMode == BlendMode::Erase)
            return false;
    return true;
}

DisplayObject* DisplayObject::hitTest(Point point) {
    return _visible && _touchable ? hitContent(point) : nullptr;
}

DisplayObject* DisplayObject::hitContent(Point point) {
    return localBounds().contains(point) ? this : nullptr;
}

void DisplayObject::render(Painter& painter) {
    if (!_visible || _alpha == 0 || _scale.x == 0 || _scale.y == 0)
        return;
    const Painter::Scope scope(painter);
    painter.transform(matrix());
    renderContent(painter);
}

void DisplayObject::renderOnWholePixels(Painter& painter) {
    if (!_visible || _alpha == 0 || _scale.x == 0 || _scale.y == 0)
        return;
    const Painter::Scope scope(painter);
    painter.transform(matrix());
    painter.snapToPixels();
    renderContent(painter);
}

void DisplayObject::renderContent(Painter& painter) {
    // Cleared before painting, so that a redraw requested during `paint` is not lost.
    _changed = false;
    painter.multiplyAlpha(_alpha);
    painter.setBlendMode(_blendMode);
    if (!_filter)
        return paint(painter);
    // Our own reference keeps the filter alive, and makes `end` go to the filter that began, even
    // if `paint` replaces `_filter`.
    const Ref<Filter> filter = _filter;
    const std::optional<Painter::Layer> layer = filter->begin(painter);
    paint(painter);
    if (layer)
        filter->end(painter, *layer);
}

void DisplayObject::requestRedraw() {
    // Stops at the first object already marked. An object that `render` skips keeps its mark, so
    // changes below it climb no further; showing it again marks its parent directly.
    for (DisplayObject* object = this; object && !object->_changed; object = object->_parent)
        object->_changed = true;
}

void DisplayObject::redrawParent() {
    if (_parent)
        _parent->requestRedraw();
}

void DisplayObject::setOnStage(bool onStage) {
    // Set before the hooks, which may themselves add or remove the object.
    _onStage = onStage;
    if (!isDisposed())
        onStage ? onEnterStage() : onLeaveStage();
    // If a hook changed the state again, this event is out of date and is dropped.
    if (_onStage == onStage)
        dispatchEventWith(onStage ? Event::ADDED_TO_STAGE : Event::REMOVED_FROM_STAGE);
}

EventDispatcher* DisplayObject::bubblingParent() const {
    return _parent;
}

void DisplayObject::onListenerAdded(std::string_view type) {
    if (type == Event::ENTER_FRAME)
        Stage::sendFramesTo(*this);
}

void DisplayObject::releaseOwned() {
    // Leaves the parent first, while the base class has yet to let go of what it owns.
    removeFromParent();
    EventDispatcher::releaseOwned();
}

} // namespace velkaro
