#pragma once

#include "platform/display/MaskedSprite.h"

namespace velkaro {

class AssetManager;
class ParallaxAccelerator;

/// What a hero stands before: a picture that drifts with the device's tilt, seen through a hexagon around the origin.
class KTHexagonBackdrop final : public MaskedSprite {
public:
    explicit KTHexagonBackdrop(const AssetManager* assets);

private:
    void onDispose() override;

    Ref<ParallaxAccelerator> _tilt;
};

} // namespace velkaro
