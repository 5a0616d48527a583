/*
 * Swaps one image between two textures. `trigger` flips the state before it sends `CHANGE`, so
 * listeners already read the new state, and runs the button's own part last.
 */
#include "platform/ui/Toggle.h"

#include "platform/display/Image.h"

namespace velkaro {

Toggle::Toggle(Ref<Texture> off, Ref<Texture> on, bool selected)
    : _off(std::move(off)), _on(std::move(on)), _picture(make<Image>(selected ? _on : _off)), _selected(selected) {
    setDefaultSkin(_picture);
}

void Toggle::setSelected(bool selected) {
    _selected = selected;
    _picture->setTexture(selected ? _on : _off);
}

void Toggle::trigger() {
    setSelected(!_selected);
    dispatchEventWith(Event::CHANGE);
    Button::trigger();
}

} // namespace velkaro
