#pragma once

#include "game/screens/common/KTScreenController.h"
#include "game/screens/events/KTEventsView.h"

namespace velkaro {

/// Lists the server's current events, and lets a named player with a full lineup into the running ones.
class KTEventsController final : public KTScreenController {
public:
    KTEventsController();

private:
    KTEventsView& view() const { return viewAs<KTEventsView>(); }
    Ref<ZNGEScreenView> createView() override { return make<KTEventsView>(); }
    void initializeViewEvents() override;
    void initializeModels(Callback<> onSuccess, Callback<> onError) override;

    void onPlay();
    void askForName();
    void enter(const Ref<ZNGEEventTemplate>& event);
};

} // namespace velkaro
