#pragma once

#include "framework/animations/IAnimation.h"

namespace velkaro {

class ZNGETextField;

/// A label or a text field fades over to a new text, of which a white copy then flares up.
class KTTextHighlightAnimation final : public IAnimation {
public:
    KTTextHighlightAnimation(const Ref<Sprite>& base, const std::string& newText, const std::string& formatId,
                             Callback<> callback = {}, double fadeDuration = 0.2, double highlightDuration = 0.4);

private:
    void onDispose() override;

    Ref<ZNGETextField> _copy;
};

} // namespace velkaro
