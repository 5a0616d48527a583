#pragma once

#include "framework/zngameengine/gui/ZNGEHeader.h"

namespace velkaro {

class FrameClip;

/// The header with short numbers, an empty bottle when no drink is left, and a spinner while the backend is called.
class KTHeader final : public ZNGEHeader {
public:
    static constexpr const char* DRINK_EMPTY_TEXTURE = "header_drink_empty";

    void draw() override;

private:
    void updateCoins() override;
    void showShop() override;
    void onLoading() override;
    void onLoadingComplete() override;

    Ref<FrameClip> _loadingClip;
};

} // namespace velkaro
