/*
 * Edits one line of text, kept as decoded characters so that the caret index counts code points
 * and not bytes. Typed text and the deleting keys go through `replace`, which changes the
 * characters, moves the caret and then sends `CHANGE`. `moveCaret` asks for a new layout, in which
 * `measure` fills the label and `arrange` slides it and places the caret. The stage holds the
 * focus, and the caret blinks while this object has it.
 */
#include "platform/ui/TextInput.h"

#include "platform/core/Text.h"
#include "platform/display/Quad.h"
#include "platform/display/TouchEvent.h"
#include "platform/runtime/FrameClock.h"
#include "platform/text/Typesetting.h"
#include "platform/ui/Label.h"

#include <algorithm>
#include <cmath>

namespace velkaro {

namespace {

constexpr double DEFAULT_WIDTH = 300;
constexpr double CARET_WIDTH = 2;
constexpr double CARET_HEIGHT_IN_FONT_SIZES = 1.1;
constexpr double BLINK_SECONDS = 0.5;
constexpr double PROMPT_ALPHA = 0.5;
constexpr char32_t MASK = U'•';

} // namespace

void TextInput::construct() {
    LayoutGroup::construct();
    _window = add<Sprite>();
    // `arrange` places the window by hand, so the group's layout must leave it out.
    setIncludeInLayout(_window, false);
    _line = _window->add<Label>("", _style);
    _caret = _window->add<Quad>(CARET_WIDTH, _style.fontSize * CARET_HEIGHT_IN_FONT_SIZES, _style.color);
    _caret->setVisible(false);
    addEventListener(TouchEvent::TOUCH, this, &TextInput::onTouch);
}

void TextInput::onDispose() {
    // Disposed, it no longer counts as the focus, but the device's keyboard is still up.
    if (_blinking && stage())
        stage()->setFocus(nullptr);
    LayoutGroup::onDispose();
}

std::string TextInput::text() const {
    return text::encode(_characters);
}

void TextInput::setText(const std::string& text) {
    _characters = text::decode(text);
    // Text set by code sends no `CHANGE`, and the caret goes behind its last character.
    moveCaret(countOf(_characters));
}

bool TextInput::hasFocus() const {
    return stage() && stage()->focus() == this;
}

void TextInput::setFocus() {
    if (!stage() || hasFocus())
        return;
    stage()->setFocus(this);
    stage()->addEventListener(TouchEvent::ANY_TOUCH, this, &TextInput::onAnyTouch);
    // Called again with the same index, now that the focus is held, to show the caret and start
    // its blinking.
    moveCaret(_caretIndex);
}

void TextInput::clearFocus() {
    if (hasFocus())
        stage()->setFocus(nullptr);
}

void TextInput::handleFocusLoss() {
    disposeAndClear(_blinking);
    _caret->setVisible(false);
}

void TextInput::onLeaveStage() {
    if (Stage* current = Stage::current(); current && current->focus() == this)
        current->setFocus(nullptr);
    LayoutGroup::onLeaveStage();
}

void TextInput::onTouch(TouchEvent& touch) {
    if (touch.phase() != TouchPhase::Began || !isEnabled())
        return;
    setFocus();
    const double x = touch.positionIn(_line).x;
    int index = 0;
    // The caret goes to the nearer side of the touched character. With advances of 0, 10 and 20, a
    // touch at 14 passes the middle at 5 but not the one at 15, so the index is 1.
    while (index < countOf(_characters) && (advanceOf(index) + advanceOf(index + 1)) / 2 < x)
        ++index;
    moveCaret(index);
}

void TextInput::onAnyTouch(TouchEvent& touch) {
    if (touch.phase() == TouchPhase::Began && !contains(touch.touched()))
        clearFocus();
}

void TextInput::handleText(const std::string& text) {
    std::u32string typed = text::decode(text);
    std::erase_if(typed, [](char32_t character) { return character < U' ' || character == U'\x7F'; });
    // With a limit of 5 and 3 characters present, 4 typed ones are cut to 2. Text that code has
    // set beyond the limit makes the room negative, which counts as 0.
    if (_maxChars > 0)
        typed.resize(std::clamp(_maxChars - countOf(_characters), 0, countOf(typed)));
    replace(_caretIndex, 0, typed);
}

void TextInput::handleEditKey(EditKey key) {
    switch (key) {
    case EditKey::Backspace:
        // At the start this passes -1, which `replace` ignores.
        return replace(_caretIndex - 1, 1, {});
    case EditKey::Delete:
        return replace(_caretIndex, 1, {});
    case EditKey::Left:
        return moveCaret(_caretIndex - 1);
    case EditKey::Right:
        return moveCaret(_caretIndex + 1);
    case EditKey::Home:
        return moveCaret(0);
    case EditKey::End:
        return moveCaret(countOf(_characters));
    case EditKey::Enter:
        return dispatchEventWith(ENTER);
    }
}

void TextInput::replace(int start, int count, const std::u32string& characters) {
    if (start < 0 || start + count > countOf(_characters) || (count == 0 && characters.empty()))
        return;
    _characters.replace(start, count, characters);
    moveCaret(start + countOf(characters));
    dispatchEventWith(Event::CHANGE);
}

void TextInput::moveCaret(int index) {
    _caretIndex = std::clamp(index, 0, countOf(_characters));
    requestLayout();
    if (!hasFocus())
        return;
    _caret->setVisible(true);
    // Restarted at each move, so the caret stays visible for a whole interval after a key.
    disposeAndClear(_blinking);
    _blinking = frameClock().repeatCall(this, BLINK_SECONDS, [this] { _caret->setVisible(!_caret->visible()); });
}

std::string TextInput::shown(int count) const {
    return text::encode(_masks ? std::u32string(count, MASK) : _characters.substr(0, count));
}

double TextInput::advanceOf(int count) const {
    return Typesetting(shown(count), _style, UNBOUNDED).size().width;
}

Size TextInput::measure() {
    _line->setText(_characters.empty() ? _prompt : shown(countOf(_characters)));
    _line->setAlpha(_characters.empty() ? PROMPT_ALPHA : 1);
    const Size skin = LayoutGroup::measure();
    return {background() ? skin.width : DEFAULT_WIDTH, std::max(skin.height, _line->height() + _padding.vertical())};
}

void TextInput::arrange(Size size) {
    LayoutGroup::arrange(size);
    const double room = std::max(0.0, size.width - _padding.horizontal());
    _window->setX(_padding.left);
    // Wider than the room by a caret on either side, so that a caret at an end is not cut off.
    _window->setClipRect(Rectangle{-CARET_WIDTH, 0, room + 2 * CARET_WIDTH, size.height});

    // A long text slides no farther than it takes to keep the caret in view.
    const double caret = advanceOf(_caretIndex);
    const double spare = room - _line->width();
    // In a room of 100, a text of 160 has a spare of -60. With the caret at 130, a label at 0
    // moves to -30, which brings the caret to the right edge.
    const double x = spare >= 0 ? spare * shareOf(_style.hAlign)
                                : std::clamp(std::clamp(_line->x(), -caret, room - caret), spare, 0.0);
    const double middle = _padding.top + (size.height - _padding.vertical()) / 2;
    _line->setPosition(x, middle - _line->height() / 2);
    _caret->setPosition(std::round(x + caret), std::round(middle - _caret->height() / 2));
}

} // namespace velkaro
