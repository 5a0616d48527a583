/*
 * Makes the view the content's minimum size before measuring it.
 */
#include "platform/ui/ScrollContainer.h"

namespace velkaro {

Size ScrollContainer::measureContent(Size view) {
    content().setMinSize(view);
    return sizeInParent(content());
}

} // namespace velkaro
