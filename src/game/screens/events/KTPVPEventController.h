#pragma once

#include "game/screens/common/KTScreenController.h"
#include "game/screens/events/KTPVPEventView.h"

namespace velkaro {

/// The home of a running event: the rival that the backend has assigned, and the way to their match.
class KTPVPEventController final : public KTScreenController {
public:
    KTPVPEventController();
    static constexpr int NUM_MAX_TURNS = 20;
    static constexpr int DEFAULT_DIFFICULT = 3;

private:
    KTPVPEventView& view() const { return viewAs<KTPVPEventView>(); }
    Ref<ZNGEScreenView> createView() override { return make<KTPVPEventView>(); }
    void initializeViewEvents() override;
    void initializeModels(Callback<> onSuccess, Callback<> onError) override;

    /// Gives the view the savegame's rival; false when there is none to play against.
    bool adoptRival();
    void fetchRival(Callback<> onSuccess, ErrorCallback onError);
    void onRefresh();
    void onPlay();

    Ref<ZNGEEventPVPTemplate> _event;
};

} // namespace velkaro
