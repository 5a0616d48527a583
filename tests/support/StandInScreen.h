#pragma once

#include "framework/zngameengine/screens/ZNGEScreenManager.h"
#include "game/screens/common/KTScreenController.h"

namespace velkaro {

/// An empty game screen for a destination that a test does not need to build. Like every screen it carries the tag
/// under which it is shown: the one that its class was registered under. Each number is a class of its own, so that
/// several destinations can be stood in for at once.
template <int Number> class StandInScreen final : public KTScreenController {
public:
    StandInScreen() { tag = screenManager().getScreenIdByClass(typeid(StandInScreen)); }
};

} // namespace velkaro
