#pragma once

#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Scroller.h"

namespace velkaro {

/// Scrolls a layout group, which is at least as large as the view:
///
///     pager->content().setHorizontalLayout();
///     pager->content().addChild(page);
class ScrollContainer : public Scroller {
public:
    ScrollContainer() : Scroller(make<LayoutGroup>()) {}

    LayoutGroup& content() const { return static_cast<LayoutGroup&>(*scrolledContent()); }

protected:
    Size measureContent(Size view) override;
};

} // namespace velkaro
