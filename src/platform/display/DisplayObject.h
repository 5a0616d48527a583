#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/render/Color.h"
#include "platform/render/Matrix.h"

namespace velkaro {

class Filter;
class Painter;
class Sprite;
class Stage;

/// Something on the display list. Lengths are in stage units and angles in radians, clockwise.
///
/// It sends `ADDED` and `REMOVED` (bubbling), `ADDED_TO_STAGE`, `REMOVED_FROM_STAGE`, `TouchEvent::TOUCH` and, while on
/// the stage, `ENTER_FRAME` with the seconds passed. Disposing it takes it off its parent.
///
/// A new kind of object overrides `localBounds` and `paint`, and calls `requestRedraw` when its look changes.
class DisplayObject : public EventDispatcher {
public:
    double x() const { return _position.x; }
    double y() const { return _position.y; }
    Point position() const { return _position; }
    void setX(double x) { place(_position.x, x); }
    void setY(double y) { place(_position.y, y); }
    void setPosition(double x, double y);
    void setPosition(Point position) { setPosition(position.x, position.y); }

    double pivotX() const { return _pivot.x; }
    double pivotY() const { return _pivot.y; }
    void setPivotX(double x) { place(_pivot.x, x); }
    void setPivotY(double y) { place(_pivot.y, y); }
    void setPivot(double x, double y);
    /// Puts the pivot at these shares of the content's bounds: the centre by default, (0.5, 1) for the feet.
    void alignPivot(double shareX = 0.5, double shareY = 0.5);

    double scaleX() const { return _scale.x; }
    double scaleY() const { return _scale.y; }
    void setScaleX(double scale) { place(_scale.x, scale); }
    void setScaleY(double scale) { place(_scale.y, scale); }
    /// Reads the horizontal scale, and sets both.
    double scale() const { return _scale.x; }
    void setScale(double scale);

    double rotation() const { return _rotation; }
    void setRotation(double radians) { place(_rotation, radians); }

    /// The size of the bounds in the parent. Setting it scales, unless the class resizes instead.
    virtual double width() const;
    virtual double height() const;
    virtual void setWidth(double width);
    virtual void setHeight(double height);
    void setSize(double width, double height);

    /// Kept within 0 and 1. At 0 the object still takes touches.
    double alpha() const { return _alpha; }
    void setAlpha(double alpha);
    bool visible() const { return _visible; }
    void setVisible(bool visible);
    /// When false, touches pass through the object and all that it holds.
    bool touchable() const { return _touchable; }
    void setTouchable(bool touchable) { _touchable = touchable; }
    BlendMode blendMode() const { return _blendMode; }
    void setBlendMode(BlendMode mode);
    /// Objects may share a filter.
    const Ref<Filter>& filter() const { return _filter; }
    void setFilter(Ref<Filter> filter);
    const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }

    Sprite* parent() const { return _parent; }
    /// Null while off the stage.
    Stage* stage() const;
    /// Does nothing without a parent.
    void removeFromParent();

    /// From this object's coordinates to its parent's.
    const Matrix& matrix() const;
    /// From this object's coordinates to those of `space`; null stands for what lies outside the topmost ancestor.
    Matrix matrixTo(const DisplayObject* space) const;
    /// In the parent's coordinates, also without a parent.
    Rectangle bounds() const { return boundsUnder(matrix()); }
    Rectangle boundsIn(const DisplayObject* space) const { return boundsUnder(matrixTo(space)); }
    Rectangle stageBounds() const { return boundsIn(nullptr); }
    Point localToGlobal(Point point = {}) const;
    Point globalToLocal(Point point) const;

    /// The content's bounds in this object's own coordinates.
    virtual Rectangle localBounds() const = 0;
    /// An upright part of the content that is opaque whenever it is drawn, in its own coordinates, or an empty one. A
    /// sprite leaves out what lies wholly behind it.
    virtual Rectangle coveredArea() const { return {}; }
    /// What it hides of what lies behind it, in its parent's coordinates as `outer` moves them: its covered area while
    /// it is shown at full alpha, blending normally, unfiltered and upright; else an empty one.
    Rectangle hiddenArea(const Matrix& outer = {}) const;
    /// Whether it and all its ancestors stand at full alpha and blend normally, so that what it paints opaque is seen
    /// as it is.
    bool isDrawnWhole() const;
    /// The upright rectangle around the content as `matrix` moves it.
    virtual Rectangle boundsUnder(const Matrix& matrix) const { return matrix.apply(localBounds()); }

    /// The topmost object that takes a touch at `point`, given in this object's coordinates; null when none does.
    DisplayObject* hitTest(Point point);
    /// Draws the object as its parent does: placed, faded and filtered.
    void render(Painter& painter);
    /// The same with its origin moved onto a whole pixel unless turned, as a scroller's content is while it moves.
    void renderOnWholePixels(Painter& painter);

protected:
    /// Draws the content, in this object's own coordinates.
    virtual void paint(Painter& painter) = 0;
    /// `hitTest` for an object that is visible and touchable. By default the whole of its bounds is hit.
    virtual DisplayObject* hitContent(Point point);
    /// These run before the listeners of `ADDED_TO_STAGE` and `REMOVED_FROM_STAGE`, every time, but never on a
    /// disposed object. An override calls its base.
    virtual void onEnterStage() {}
    virtual void onLeaveStage() {}

    void requestRedraw();
    /// Sets a field that the look depends on.
    template <class T> void change(T& field, const T& value) {
        if (field == value)
            return;
        field = value;
        requestRedraw();
    }

    EventDispatcher* bubblingParent() const override;
    void onListenerAdded(std::string_view type) override;
    void releaseOwned() override;

private:
    friend class RenderTexture;
    friend class Sprite;
    friend class Stage;

    void place(double& field, double value);
    void redrawParent();
    void renderContent(Painter& painter);
    virtual void setOnStage(bool onStage);

    /// The parent clears this before it goes.
    Sprite* _parent = nullptr;
    Point _position;
    Point _pivot;
    Point _scale{1, 1};
    double _rotation = 0;
    double _alpha = 1;
    mutable Matrix _matrix;
    mutable bool _matrixIsStale = false;
    bool _visible = true;
    bool _touchable = true;
    bool _onStage = false;
    /// Since it was last painted. A hidden object stays changed, which keeps its changes from reaching the stage.
    bool _changed = true;
    BlendMode _blendMode = BlendMode::Inherit;
    Ref<Filter> _filter;
    std::string _name;
};

} // namespace velkaro
