#pragma once

#include "game/screens/loading/KTLoadingView.h"

namespace velkaro {

class Timer;

/// Lies beneath the screens, and shows a bouncing ball and a tip while one gives way to the next.
class KTLoadingMessage final : public KTLoadingView {
public:
    /// Shows "loading", and again every two seconds, until a tip is chosen.
    void setDefaultMessage();
    /// Shows one of the tips at random, which ends the default message.
    void setRandomMessage();

private:
    void onDispose() override;
    Ref<DisplayObject> createIcon() override;
    Point iconOffset() const override;
    Point messageOffset() const override { return {-TEXT_WIDTH / 2, 0}; }

    Ref<Timer> _defaultMessage;
};

} // namespace velkaro
