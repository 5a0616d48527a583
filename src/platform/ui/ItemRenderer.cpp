/*
 * New data only marks the renderer; draw commits it before the group is laid out.
 */
#include "platform/ui/ItemRenderer.h"

namespace velkaro {

void ItemRenderer::setData(Value data) {
    _data = std::move(data);
    invalidate(DATA);
}

void ItemRenderer::draw() {
    if (isInvalid(DATA))
        commitData();
    LayoutGroup::draw();
    postLayout();
}

} // namespace velkaro
