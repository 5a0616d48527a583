#pragma once

#include "game/screens/common/KTScreenController.h"

namespace velkaro {

/// A story event has nothing to play, and shows only its name.
class KTCampaignEventView final : public KTScreenView {
public:
    KTCampaignEventView() { showDailyRewards = true; }

    std::string eventName;

private:
    Paths getGeneralAssetsPaths() const override;
    void initializeUIComponents(Callback<> onComplete) override;
};

class KTCampaignEventController final : public KTScreenController {
public:
    KTCampaignEventController();

private:
    Ref<ZNGEScreenView> createView() override { return make<KTCampaignEventView>(); }
    void initializeModels(Callback<> onSuccess, Callback<> onError) override;
};

} // namespace velkaro
