#pragma once

#include "framework/zngameengine/models/vo/ZNGEClientDataVO.h"

namespace velkaro {

class KTClientDataVO : public ZNGEClientDataVO {
public:
    bool isTutorialFinished(std::string_view tutoriaKey) const override;

    /// Whether the reserve holds a hero that the squad lacks.
    bool hasPendingHeroesToAdd() const;
    /// Whether the reserve holds a copy of a squad hero, and of one who can still evolve.
    bool hasHeroPendingUpgrade() const;
    bool hasHeroPendingEvolve() const;

    /// The notice that a full lineup opens the events is shown once on each device.
    bool shouldShowEventsEnabledWarning() const;
    void eventsEnabledWarningShowed() const;
};

} // namespace velkaro
