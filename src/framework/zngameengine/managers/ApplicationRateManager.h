#pragma once

#include "platform/core/Object.h"

namespace velkaro {

/// Sets up the device's dialog that asks for a rating. Making one counts a launch.
class ApplicationRateManager : public Object {
public:
    /// Needs the texts and the game variables. It does nothing on a device without the dialog.
    void initialize();
    bool isInitialized() const { return _isInitialized; }

    /// For a good moment to ask: initialises if need be, then shows the dialog when its conditions are met and
    /// otherwise counts a significant event.
    void promptOrCountEvent();

protected:
    void construct() override;

private:
    bool _isSupported = false;
    bool _isInitialized = false;
};

ApplicationRateManager& rateAppManager();

} // namespace velkaro
