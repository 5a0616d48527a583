#pragma once

#include "platform/gestures/VelocityTracker.h"
#include "platform/ui/Control.h"
#include "platform/ui/Layout.h"

namespace velkaro {

class TouchEvent;
class Tween;
class WheelEvent;

/// Whether the player may scroll along an axis; `Auto` when the content is larger than the view. Code always may.
enum class ScrollPolicy { Auto, On, Off };

/// A view onto larger content, moved by finger and wheel, with inertia, elastic ends and pages. It sends `SCROLL` on
/// every change of position, between `SCROLL_START` and `SCROLL_COMPLETE`.
class Scroller : public Control {
public:
    static constexpr const char* SCROLL_START = "scrollStart";
    static constexpr const char* SCROLL_COMPLETE = "scrollComplete";

    void setHorizontalScrollPolicy(ScrollPolicy policy) { _horizontalPolicy = policy; }
    void setVerticalScrollPolicy(ScrollPolicy policy) { _verticalPolicy = policy; }
    /// Pages lie side by side, each as wide as the view.
    void setSnapToPages(bool snaps) { _snapsToPages = snaps; }
    /// The share of a pull beyond an end that the content follows, and the seconds in which it springs back.
    void setElasticity(double share, double snapSeconds = 0.5);
    /// On at first.
    void setClipContent(bool clips) { changeLayout(_clipsContent, clips); }

    /// Beyond the ends during an elastic pull.
    Point scrollPosition() const { return _position; }
    Point maxScrollPosition();
    /// The page nearest to the position.
    int pageIndex() const;
    int pageCount();
    bool isScrolling() const { return _scrolling; }
    /// The largest part of the view that one of the content's children covers where it now stands.
    Rectangle coveredArea() const override;

    /// These stay within the ends, replace a running scroll, and may be called before the first layout.
    void scrollToPosition(Point position, double seconds = 0);
    void scrollToPageIndex(int page, double seconds = 0);
    /// Lets go of the finger and of any momentum.
    void stopScrolling();

protected:
    explicit Scroller(Ref<Sprite> content) : _content(std::move(content)) {}

    void construct() override;
    /// The size of the whole content, laid out for a view of at least `view`.
    virtual Size measureContent(Size view) = 0;
    /// The position or the size of the view has changed.
    virtual void onViewChanged() {}
    /// `destination` is asked once the content is laid out.
    void scrollTo(std::function<Point()> destination, double seconds);
    /// For content that finds its true size while it scrolls.
    void setContentSize(Size size) { _contentSize = size; }
    Size viewSize() const { return _view; }
    const Ref<Sprite>& scrolledContent() const { return _content; }

    Size measure() override;
    void arrange(Size size) override;
    void paint(Painter& painter) override;
    DisplayObject* hitContent(Point point) override;
    void onEnterStage() override;
    void onLeaveStage() override;

private:
    // A child of the scroller itself would not scroll: add it to the content.
    using Sprite::add;
    using Sprite::addChild;
    using Sprite::addChildAt;
    using Sprite::disposeChildren;
    using Sprite::removeChildren;

    enum class Finger { None, Down, Dragging };
    struct Request {
        std::function<Point()> destination;
        double seconds;
    };

    void onTouch(TouchEvent& touch);
    void onWheel(WheelEvent& wheel);
    void onTouchTaken();
    void beginDrag(Point finger);
    void drag(Point finger);
    void letGo(Point velocity);
    void coast(Point velocity);
    void settle();
    void glide(Point destination, double seconds, Callback<> then);
    void moveTo(Point position);
    void serveRequest();
    void setScrolling(bool scrolling);
    bool playerScrolls(Axis axis) const;
    Point onPlayerAxes(Point vector) const;
    Point limit() const;
    Point withinEnds(Point position) const;
    Point pagePosition(int page) const;

    Ref<Sprite> _content;
    ScrollPolicy _horizontalPolicy = ScrollPolicy::Auto;
    ScrollPolicy _verticalPolicy = ScrollPolicy::Auto;
    double _elasticity = 0.33;
    double _snapSeconds = 0.5;
    bool _snapsToPages = false;
    bool _clipsContent = true;

    Size _view;
    Size _contentSize;
    Point _position;
    bool _scrolling = false;
    std::optional<Request> _request;
    Ref<Tween> _glide;
    Point _glideEnd;
    bool _coasting = false;

    Finger _finger = Finger::None;
    /// Where the finger and the content were when the drag began.
    Point _dragFinger;
    Point _dragPosition;
    VelocityTracker _tracker;
};

} // namespace velkaro
