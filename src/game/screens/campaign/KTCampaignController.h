#pragma once

#include "game/screens/campaign/KTCampaignView.h"
#include "game/screens/common/KTScreenController.h"

namespace velkaro {

/// The map of one act, from which a chapter is chosen and played. The selection lives in the global model, so a return
/// to the map reopens the same chapter.
class KTCampaignController final : public KTScreenController {
public:
    KTCampaignController();

    void initialize(const Ref<Sprite>& container, Callback<> onSuccess, Callback<> onError) override;
    /// Closes the chapter's panel first.
    void onBackBtn(ValueMap backResult = {}) override;

private:
    KTCampaignView& view() const { return viewAs<KTCampaignView>(); }
    Ref<ZNGEScreenView> createView() override { return make<KTCampaignView>(); }
    void initializeViewEvents() override;
    void initializeModels(Callback<> onSuccess, Callback<> onError) override;

    void onChapterSelected(Event& event);
    void onChapterClosed();
    void onNextAct();
    void onPreviousAct();
    void onPlay(Event& event);
    void setSelectedChapterGlobalParams();
    void askAboutFreeSlots();

    Ref<KTCampaignScreenModel> _model;
};

} // namespace velkaro
