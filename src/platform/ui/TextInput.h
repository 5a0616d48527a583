#pragma once

#include "platform/display/Stage.h"
#include "platform/text/TextStyle.h"
#include "platform/ui/LayoutGroup.h"

namespace velkaro {

class DelayedCall;
class Label;
class Quad;
class TouchEvent;

/// One line to type in, over the group's background. A touch gives it the keyboard, and a touch elsewhere takes that
/// away. It sends `CHANGE` when the player edits the text.
class TextInput : public LayoutGroup, public KeyboardTarget {
public:
    /// The player has pressed the enter key.
    static constexpr const char* ENTER = "enter";

    explicit TextInput(TextStyle style = {}) : _style(std::move(style)) {}

    std::string text() const;
    void setText(const std::string& text);
    /// Shown, faded, while the text is empty.
    void setPrompt(const std::string& prompt) { changeLayout(_prompt, prompt); }
    /// Limits what the player types; 0 for no limit.
    void setMaxChars(int count) { _maxChars = count; }
    void setDisplayAsPassword(bool masks) { changeLayout(_masks, masks); }
    void setPadding(const Padding& padding) { changeLayout(_padding, padding); }

    bool hasFocus() const;
    /// Does nothing off the stage.
    void setFocus();
    void clearFocus();

    void handleText(const std::string& text) override;
    void handleEditKey(EditKey key) override;
    void handleFocusLoss() override;

protected:
    void construct() override;
    void onDispose() override;
    Size measure() override;
    void arrange(Size size) override;
    // Its parts are one surface to a touch: the whole object is hit, never a piece of it.
    // NOLINTNEXTLINE(bugprone-parent-virtual-call)
    DisplayObject* hitContent(Point point) override { return DisplayObject::hitContent(point); }
    void onLeaveStage() override;

private:
    void onTouch(TouchEvent& touch);
    void onAnyTouch(TouchEvent& touch);
    void moveCaret(int index);
    void replace(int start, int count, const std::u32string& characters);
    /// The first `count` characters, as they are shown.
    std::string shown(int count) const;
    double advanceOf(int count) const;

    TextStyle _style;
    std::u32string _characters;
    std::string _prompt;
    Padding _padding{6, 16, 6, 16};
    int _maxChars = 0;
    int _caretIndex = 0;
    bool _masks = false;
    Ref<Sprite> _window;
    Ref<Label> _line;
    Ref<Quad> _caret;
    Ref<DelayedCall> _blinking;
};

} // namespace velkaro
