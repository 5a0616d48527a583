#pragma once

#include "framework/zngameengine/models/templates/ZNGEEventTemplate.h"
#include "game/screens/common/KTScreenController.h"
#include "game/screens/events/KTRankingEventView.h"

namespace velkaro {

/// Where the player stands in an event, read once for each visit.
class KTRankingEventController final : public KTScreenController {
public:
    KTRankingEventController();
    static constexpr int NUM_ELEMS_RANKING = 9;
    static constexpr int NUM_ELEMS_TARGET = 3;

private:
    KTRankingEventView& view() const { return viewAs<KTRankingEventView>(); }
    Ref<ZNGEScreenView> createView() override { return make<KTRankingEventView>(); }
    void initializeViewEvents() override;
    void initializeModels(Callback<> onSuccess, Callback<> onError) override;
    void requestRanking(Callback<> onSuccess, Callback<> onError);

    Ref<ZNGEEventTemplate> _event;
};

} // namespace velkaro
