#pragma once

#include "framework/zngameengine/models/stats/ZNGEBaseStatHandler.h"

namespace velkaro {

/// Counts what the player spends, earns and plays in the savegame's client part.
class ZNGEClientDataStats : public ZNGEBaseStatHandler {
protected:
    void initializeListeners() override;

private:
    void countSecond();

    int _currentSecondsPlayed = 0;
};

} // namespace velkaro
