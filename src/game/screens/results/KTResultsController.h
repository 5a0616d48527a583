#pragma once

#include "game/screens/common/KTScreenController.h"
#include "game/screens/dialogue/KTDialogueController.h"
#include "game/screens/results/KTResultsView.h"

namespace velkaro {

/// Closes every match: it claims the rewards, and leads back to the campaign or the event.
class KTResultsController final : public KTScreenController {
public:
    KTResultsController();

private:
    struct NextScreen {
        std::string nextScreen;
        ValueMap params;
    };

    KTResultsView& view() const { return viewAs<KTResultsView>(); }
    Ref<ZNGEScreenView> createView() override { return make<KTResultsView>(); }
    void initializeViewEvents() override;
    void initializeModels(Callback<> onSuccess, Callback<> onError) override;

    void onLoaded();
    void onContinue();
    void continueCampaign();
    void continueEvent();
    NextScreen eventScreen() const;

    std::string _gameMode;
    KTMatchResultVO _matchResult;
    /// The chapter or the event that was played.
    ChapterPath _played;
    std::string _eventId;
    bool _isFetchingEvents = false;
};

} // namespace velkaro
