#pragma once

#include "platform/display/DisplayObject.h"

namespace velkaro {

/// Places a display object within a rectangle, the stage's by default:
/// `displayUtil(button).center().addToParent(this);` Centring lands on whole units.
class DisplayUtilHelper {
public:
    static DisplayUtilHelper align(Ref<DisplayObject> object, const std::optional<Rectangle>& rect = {});

    DisplayUtilHelper& addToParent(const Ref<Sprite>& parent);
    DisplayUtilHelper& alpha(double value);
    DisplayUtilHelper& px(double x);
    DisplayUtilHelper& py(double y);
    DisplayUtilHelper& pivotX(double value);
    DisplayUtilHelper& pivotY(double value);
    DisplayUtilHelper& blendMode(BlendMode mode);
    DisplayUtilHelper& addEventListener(std::string_view type, Owner owner, Callback<Event&> listener);

    DisplayUtilHelper& top() { return py(_rect.y); }
    DisplayUtilHelper& bottom() { return py(_rect.bottom() - _object->height()); }
    DisplayUtilHelper& left() { return px(_rect.x); }
    DisplayUtilHelper& right() { return px(_rect.right() - _object->width()); }
    DisplayUtilHelper& centerHorizontal();
    DisplayUtilHelper& centerVertical();
    DisplayUtilHelper& center() { return centerHorizontal().centerVertical(); }
    DisplayUtilHelper& centerPivot();
    /// Centres the pivot, and puts it in the middle of the rectangle.
    DisplayUtilHelper& centerFull();
    /// Centres the text within a text field, and leaves any other object alone.
    DisplayUtilHelper& centerText();

    const Ref<DisplayObject>& displayObject() const { return _object; }
    void dispose() { _object->dispose(); }

private:
    DisplayUtilHelper(Ref<DisplayObject> object, const Rectangle& rect) : _object(std::move(object)), _rect(rect) {}

    Ref<DisplayObject> _object;
    Rectangle _rect;
};

inline DisplayUtilHelper displayUtil(Ref<DisplayObject> object, const std::optional<Rectangle>& rect = {}) {
    return DisplayUtilHelper::align(std::move(object), rect);
}

} // namespace velkaro
