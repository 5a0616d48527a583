#pragma once

#include "game/screens/loading/KTLoadingView.h"

namespace velkaro {

/// Lies beneath the screens, and shows a bouncing ball and a tip while one gives way to the next.
class KTLoadingMessage final : public KTLoadingView {
public:
    void setRandomMessage();

private:
    Ref<DisplayObject> createIcon() override;
    Point iconOffset() const override;
    Point messageOffset() const override { return {-TEXT_WIDTH / 2, 0}; }
};

} // namespace velkaro
