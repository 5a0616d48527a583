/*
 * Paints the children into one layer and the mask into a second, then has the painter combine the
 * two. As the mask is no child, it is attached, detached and disposed here.
 */
#include "platform/display/MaskedSprite.h"

#include "platform/render/Painter.h"

namespace velkaro {

MaskedSprite::MaskedSprite(Ref<DisplayObject> mask, bool inverted) : _inverted(inverted) {
    setMask(std::move(mask));
}

MaskedSprite::~MaskedSprite() {
    if (_mask)
        orphan(*_mask);
}

void MaskedSprite::setMask(Ref<DisplayObject> mask) {
    if (_mask)
        detach(*_mask);
    _mask = std::move(mask);
    if (_mask)
        attach(*_mask);
}

void MaskedSprite::paint(Painter& painter) {
    if (!_mask)
        return Sprite::paint(painter);
    const Painter::Layer content = painter.beginLayer();
    Sprite::paint(painter);
    const Painter::Layer mask = painter.beginLayer();
    // `render`, unlike `paint`, applies the mask's own placement, alpha and filter.
    _mask->render(painter);
    painter.endMasked(content, mask, _inverted);
}

void MaskedSprite::releaseOwned() {
    if (_mask)
        _mask->dispose();
    Sprite::releaseOwned();
}

} // namespace velkaro
