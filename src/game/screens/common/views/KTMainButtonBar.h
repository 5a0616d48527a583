#pragma once

#include "platform/display/Sprite.h"

namespace velkaro {

class KTButton;

/// The bottom bar with a screen's one glowing button on it. Its origin belongs on the stage's bottom left corner.
class KTMainButtonBar final : public Sprite {
public:
    /// How far it reaches up.
    static constexpr double HEIGHT = 110;

    KTMainButtonBar(const std::string& label, Callback<> onTriggered);

    const Ref<KTButton>& button() const { return _button; }

private:
    Ref<KTButton> _button;
};

} // namespace velkaro
