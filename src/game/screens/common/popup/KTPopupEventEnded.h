#pragma once

#include "game/screens/common/popup/KTPopupInfo.h"

namespace velkaro {

class ZNGEEventTemplate;

/// Says that the chosen event has ended, and offers its ranking.
class KTPopupEventEnded : public KTPopupInfo {
public:
    /// Kept for the opener.
    Ref<ZNGEEventTemplate> event;
    /// Runs just before the popup closes itself.
    Callback<> onRanking;

protected:
    void initializeContent() override;
    virtual void onRankingButton();
};

} // namespace velkaro
