#pragma once

#include "platform/display/DisplayObject.h"

#include <cstdint>
#include <functional>

namespace velkaro {

/// Holds other display objects, the first at the back. It is hit only through them, and disposes them with itself.
class Sprite : public DisplayObject {
public:
    ~Sprite() override;

    /// Takes the child from its former parent. Adding a child again moves it to the front.
    void addChild(const Ref<DisplayObject>& child);
    /// An index beyond either end means that end.
    void addChildAt(const Ref<DisplayObject>& child, int index);
    /// Makes a child and adds it: `_icon = add<Image>(texture);`
    template <class T, class... Args> Ref<T> add(Args&&... args) {
        Ref<T> child = make<T>(std::forward<Args>(args)...);
        addChild(child);
        return child;
    }

    /// Does nothing for what is no child.
    void removeChild(const Ref<DisplayObject>& child);
    void removeChildren();
    void disposeChildren();

    /// Copy the list before a loop that adds or removes.
    const std::vector<Ref<DisplayObject>>& children() const { return _children; }
    int numChildren() const { return static_cast<int>(_children.size()); }
    /// Throws for an index out of range.
    Ref<DisplayObject> childAt(int index) const;
    Ref<DisplayObject> childByName(std::string_view name) const;
    /// -1 for what is no child.
    int childIndex(const Ref<DisplayObject>& child) const;
    void setChildIndex(const Ref<DisplayObject>& child, int index);
    /// Equal children keep their order.
    void sortChildren(const std::function<bool(const DisplayObject&, const DisplayObject&)>& isBehind);
    /// Whether the object is this one or lies anywhere below it.
    bool contains(const Ref<DisplayObject>& object) const;

    /// In this sprite's coordinates. It limits drawing, touches and bounds.
    const std::optional<Rectangle>& clipRect() const { return _clipRect; }
    void setClipRect(const std::optional<Rectangle>& rectangle) { change(_clipRect, rectangle); }

    /// Hidden children count too.
    Rectangle localBounds() const override { return Sprite::boundsUnder({}); }
    /// A subclass with a size of its own overrides both.
    Rectangle boundsUnder(const Matrix& matrix) const override;

protected:
    void paint(Painter& painter) override;
    DisplayObject* hitContent(Point point) override;
    /// A child has been added, removed or moved in the order.
    virtual void onChildrenChanged() {}
    void releaseOwned() override;

    /// Gives an object this sprite as its parent and coordinate space without listing it among the children.
    void attach(DisplayObject& part);
    void detach(DisplayObject& part);
    /// `detach` for a destructor: it sends no events.
    void orphan(DisplayObject& part);

private:
    struct Cover {
        std::size_t child = 0;
        Rectangle area;
    };

    /// The topmost child that hides what lies wholly behind it, with the area that it hides.
    std::optional<Cover> topCover() const;
    void setOnStage(bool onStage) override;
    void passStageOn(DisplayObject& part);
    void childrenChanged();

    std::vector<Ref<DisplayObject>> _children;
    /// Counts every change of the children.
    std::uint64_t _childChanges = 0;
    std::optional<Rectangle> _clipRect;
};

} // namespace velkaro
