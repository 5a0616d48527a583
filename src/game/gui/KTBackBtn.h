/*
 * Fixes the arguments of the base back button: the default texture twice, and margins of 8 and 12.
 */
#pragma once

#include "framework/zngameengine/gui/ZNGEBackBtn.h"

namespace velkaro {

class KTBackBtn final : public ZNGEBackBtn {
public:
    static constexpr int HORIZONTAL_MARGIN = 8;
    static constexpr int VERTICAL_MARGIN = 12;

    KTBackBtn() : ZNGEBackBtn(DEFAULT_TEXTURE, DEFAULT_TEXTURE, HORIZONTAL_MARGIN, VERTICAL_MARGIN) {}

private:
    void construct() override;
};

} // namespace velkaro
