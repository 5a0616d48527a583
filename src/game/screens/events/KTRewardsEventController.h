#pragma once

#include "game/screens/common/KTScreenController.h"
#include "game/screens/events/KTRewardsEventView.h"

namespace velkaro {

/// What an event gives, by final position and by points.
class KTRewardsEventController final : public KTScreenController {
public:
    KTRewardsEventController();

private:
    KTRewardsEventView& view() const { return viewAs<KTRewardsEventView>(); }
    Ref<ZNGEScreenView> createView() override { return make<KTRewardsEventView>(); }
    void initializeViewEvents() override;
    void initializeModels(Callback<> onSuccess, Callback<> onError) override;
};

} // namespace velkaro
