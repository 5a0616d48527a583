#include "platform/display/Sprite.h"

#include "platform/display/Quad.h"
#include "platform/render/Painter.h"

#include <algorithm>
#include <limits>
#include <ranges>
#include <stdexcept>

namespace velkaro {

Sprite::~Sprite() {
    for (const Ref<DisplayObject>& child : _children)
        orphan(*child);
}

void Sprite::addChild(const Ref<DisplayObject>& child) {
    addChildAt(child, std::numeric_limits<int>::max());
}

void Sprite::addChildAt(const Ref<DisplayObject>& child, int index) {
    if (child->_parent == this && childIndex(child) >= 0)
        return setChildIndex(child, index);
    for (const Sprite* ancestor = this; ancestor; ancestor = ancestor->_parent)
        if (child == ancestor)
            throw std::invalid_argument("An object cannot be added below itself");

    // The argument may be an element of the list that it is about to leave.
    const Ref<DisplayObject> added = child; // NOLINT(performance-unnecessary-copy-initialization)
    added->removeFromParent();
    _children.insert(_children.begin() + std::clamp(index, 0, numChildren()), added);
    added->_parent = this;
    childrenChanged();
    added->dispatchEventWith(Event::ADDED, true);
    passStageOn(*added);
}

void Sprite::removeChild(const Ref<DisplayObject>& child) {
    const int index = childIndex(child);
    if (index < 0)
        return;
    const Ref<DisplayObject> removed = child;
    _children.erase(_children.begin() + index);
    childrenChanged();

    // Listeners still see its parent and its stage, and may give it a new place. Only a change of the children can
    // have put it back, so a long list is searched only then.
    const std::uint64_t changes = _childChanges;
    const auto isStillLeaving = [&] {
        return removed->_parent == this && (_childChanges == changes || childIndex(removed) < 0);
    };
    removed->dispatchEventWith(Event::REMOVED, true);
    if (removed->_onStage && isStillLeaving())
        removed->setOnStage(false);
    if (isStillLeaving())
        removed->_parent = nullptr;
}

void Sprite::removeChildren() {
    for (const Ref<DisplayObject>& child : std::vector(_children))
        removeChild(child);
}

void Sprite::disposeChildren() {
    // The last first, so that each leaves the end of the list, and a long one goes in one pass.
    const std::vector<Ref<DisplayObject>> children = _children;
    for (const Ref<DisplayObject>& child : std::views::reverse(children))
        if (child->_parent == this) {
            removeChild(child);
            child->dispose();
        }
}

Ref<DisplayObject> Sprite::childAt(int index) const {
    return _children.at(index);
}

Ref<DisplayObject> Sprite::childByName(std::string_view name) const {
    const auto found = std::ranges::find(
        _children, name, [](const auto& child) -> auto& { return child->name(); });
    return found == _children.end() ? nullptr : *found;
}

int Sprite::childIndex(const Ref<DisplayObject>& child) const {
    // A child stands once in the list. From the end, since that is where children are added and removed the most.
    const auto found = std::find(_children.rbegin(), _children.rend(), child);
    return found == _children.rend() ? -1 : static_cast<int>(_children.rend() - found) - 1;
}

void Sprite::setChildIndex(const Ref<DisplayObject>& child, int index) {
    const int from = childIndex(child);
    if (from < 0)
        throw std::invalid_argument("The object is no child of this sprite");
    const int to = std::clamp(index, 0, numChildren() - 1);
    if (from == to)
        return;
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): the argument may be the entry that is erased
    const Ref<DisplayObject> moved = child;
    _children.erase(_children.begin() + from);
    _children.insert(_children.begin() + to, moved);
    childrenChanged();
}

void Sprite::sortChildren(const std::function<bool(const DisplayObject&, const DisplayObject&)>& isBehind) {
    std::stable_sort(_children.begin(), _children.end(),
                     [&](const auto& left, const auto& right) { return isBehind(*left, *right); });
    childrenChanged();
}

bool Sprite::contains(const Ref<DisplayObject>& object) const {
    const DisplayObject* ancestor = object.get();
    while (ancestor && ancestor != this)
        ancestor = ancestor->_parent;
    return ancestor != nullptr;
}

Rectangle Sprite::boundsUnder(const Matrix& matrix) const {
    std::optional<Rectangle> all;
    // By index, because measuring a control may validate it.
    for (std::size_t index = 0; index < _children.size(); ++index) {
        const DisplayObject& child = *_children[index];
        const Rectangle bounds = child.boundsUnder(matrix * child.matrix());
        all = all ? unite(*all, bounds) : bounds;
    }
    if (!all)
        return matrix.apply(Rectangle{});
    return _clipRect ? intersect(*all, matrix.apply(*_clipRect)) : *all;
}

// A child that lies wholly behind an opaque one above it would be drawn for nothing. Only a plain picture or quad is
// known to draw within its bounds, unlike a sprite that may hold particles or a filter that spreads.
void Sprite::paint(Painter& painter) {
    if (_clipRect)
        painter.clip(*_clipRect);
    const std::optional<Cover> cover = topCover();
    const auto isHidden = [&](std::size_t index) {
        const DisplayObject& child = *_children[index];
        if (!cover || index >= cover->child || child.filter() || !dynamic_cast<const Quad*>(&child))
            return false;
        const Rectangle bounds = child.bounds();
        return bounds.x >= cover->area.x && bounds.y >= cover->area.y && bounds.right() <= cover->area.right() &&
               bounds.bottom() <= cover->area.bottom();
    };
    for (std::size_t index = 0; index < _children.size(); ++index)
        if (!isHidden(index))
            _children[index]->render(painter);
}

// Behind a faded or added sprite, what lies behind a child still shows through it.
std::optional<Sprite::Cover> Sprite::topCover() const {
    for (std::size_t index = _children.size(); index-- > 1;)
        if (const Rectangle area = _children[index]->hiddenArea(); !area.isEmpty())
            return isDrawnWhole() ? std::optional<Cover>(Cover{index, area}) : std::nullopt;
    return std::nullopt;
}

DisplayObject* Sprite::hitContent(Point point) {
    if (_clipRect && !_clipRect->contains(point))
        return nullptr;
    for (auto child = _children.rbegin(); child != _children.rend(); ++child)
        if (const std::optional<Matrix> inward = (*child)->matrix().inverted())
            if (DisplayObject* hit = (*child)->hitTest(inward->apply(point)))
                return hit;
    return nullptr;
}

void Sprite::releaseOwned() {
    removeFromParent();
    disposeChildren();
    DisplayObject::releaseOwned();
}

void Sprite::attach(DisplayObject& part) {
    part.removeFromParent();
    part._parent = this;
    requestRedraw();
    passStageOn(part);
}

void Sprite::detach(DisplayObject& part) {
    if (part._parent != this)
        return;
    if (part._onStage)
        part.setOnStage(false);
    orphan(part);
    requestRedraw();
}

void Sprite::orphan(DisplayObject& part) {
    if (part._parent == this)
        part._parent = nullptr;
}

void Sprite::passStageOn(DisplayObject& part) {
    if (part._parent == this && part._onStage != _onStage)
        part.setOnStage(_onStage);
}

void Sprite::setOnStage(bool onStage) {
    DisplayObject::setOnStage(onStage);
    for (const Ref<DisplayObject>& child : std::vector(_children))
        passStageOn(*child);
}

void Sprite::childrenChanged() {
    ++_childChanges;
    requestRedraw();
    if (!isDisposed())
        onChildrenChanged();
}

} // namespace velkaro
