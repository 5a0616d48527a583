#pragma once

#include "game/screens/common/KTScreenController.h"

namespace velkaro {

class KTTestView final : public KTScreenView {
public:
    static constexpr const char* EVENT_SELECT = "EVENT_SELECT";

private:
    void construct() override;
};

/// The bare red screen that the memory test puts between every two others. By the time it is up, all that the last
/// screen held has been freed. A tap goes on to the screen that was asked for.
class KTTestController final : public KTScreenController {
public:
    KTTestController();

private:
    Ref<ZNGEScreenView> createView() override;
};

} // namespace velkaro
