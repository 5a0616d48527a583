#pragma once

#include "platform/core/Geometry.h"
#include "platform/core/Object.h"

namespace velkaro {

class DisplayObject;
class Event;
class KeyboardEvent;
class Stage;

/// The program's first object, which keeps itself for the whole run. It opens the stage with the game's main
/// controller as its root, and passes on what the device tells: activation, the back key and uncaught errors.
class KTMainMobile final : public Object {
private:
    void construct() override;
    void initRenderer();
    void addSideBands(const Rectangle& viewport, Size screen);
    void onkeyDown(KeyboardEvent& key);
    void onUncaughtErrorEvent(const Event& error);

    Ref<Stage> _renderer;
    /// Hides the screen until the root exists.
    Ref<DisplayObject> _splash;
};

} // namespace velkaro
