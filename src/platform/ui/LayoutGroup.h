#pragma once

#include "platform/ui/Control.h"
#include "platform/ui/Layout.h"

namespace velkaro {

/// Places its children by their scaled bounds, hidden ones too: in a row, in a column or by anchors. Without a layout
/// they stay where they are put, and the group reaches from its origin to the farthest of them. It is hit only through
/// its children and its background.
class LayoutGroup : public Control {
public:
    ~LayoutGroup() override;

    void setHorizontalLayout(const LineLayout& layout = {}) { setLine(Axis::Horizontal, layout); }
    void setVerticalLayout(const LineLayout& layout = {}) { setLine(Axis::Vertical, layout); }
    /// Ties a child to the group's edges or centre, and takes it out of the row or column.
    void anchor(const Ref<DisplayObject>& child, const Anchors& anchors);
    /// A child that is left out is neither placed nor measured.
    void setIncludeInLayout(const Ref<DisplayObject>& child, bool included);

    const Ref<DisplayObject>& background() const { return _background; }
    /// It is no child. It is stretched over the group, which measures at least its first size, and disposed with it.
    void setBackground(const Ref<DisplayObject>& background);
    void setClipContent(bool clips);

protected:
    Size measure() override;
    void arrange(Size size) override;

    void paint(Painter& painter) override;
    DisplayObject* hitContent(Point point) override;
    void onChildrenChanged() override { requestLayout(); }
    void releaseOwned() override;

private:
    struct Placement {
        Weak<DisplayObject> child;
        std::optional<Anchors> anchors = {};
        bool included = true;
    };

    void setLine(Axis axis, const LineLayout& layout);
    Placement& placementFor(const Ref<DisplayObject>& child);
    Placement placementOf(const Ref<DisplayObject>& child) const;
    std::vector<Ref<DisplayObject>> childrenInLine() const;
    double lengthOf(const std::vector<Ref<DisplayObject>>& line) const;

    std::optional<Axis> _axis;
    LineLayout _line;
    std::vector<Placement> _placements;
    Ref<DisplayObject> _background;
    Size _backgroundSize;
    bool _clipsContent = false;
};

} // namespace velkaro
