#pragma once

#include "platform/text/TextDisplay.h"
#include "platform/ui/Control.h"

namespace velkaro {

/// A control as large as its text, unless it is given a size. It is also the text renderer of other controls.
class Label : public Control, public TextDisplay {
public:
    explicit Label(std::string text = {}, TextStyle style = {}) : TextDisplay(std::move(text), std::move(style)) {}

    /// Wraps at the width or, without one, at the largest width.
    void setWordWrap(bool wraps);

protected:
    Size measure() override;
    void paint(Painter& painter) override;
    // Its parts are one surface to a touch: the whole object is hit, never a piece of it.
    // NOLINTNEXTLINE(bugprone-parent-virtual-call)
    DisplayObject* hitContent(Point point) override { return DisplayObject::hitContent(point); }
    void onTextChanged() override;
    void onDispose() override;

private:
    bool _wraps = false;
};

} // namespace velkaro
