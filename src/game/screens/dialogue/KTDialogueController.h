#pragma once

#include "game/screens/common/KTScreenController.h"
#include "game/screens/dialogue/KTDialogueView.h"

namespace velkaro {

/// Names a chapter of a campaign.
struct ChapterPath {
    /// The global model's selection.
    static ChapterPath selected();

    std::optional<std::string> campaignId;
    std::optional<std::string> actId;
    std::optional<std::string> chapterId;
};

/// Plays a chapter's scene before or after its match, and goes on to the screen that its caller named.
class KTDialogueController final : public KTScreenController {
public:
    static constexpr const char* MODE_INIT = "init";
    static constexpr const char* MODE_WIN = "win";
    static constexpr const char* MODE_LOSE = "loose";

    static constexpr const char* CAMPAIGN_ID_PARAM = "dialogsCampaignID";
    static constexpr const char* ACT_ID_PARAM = "dialogsActID";
    static constexpr const char* CHAPTER_ID_PARAM = "dialogsChapterID";

    KTDialogueController();

    static void showScene(const std::string& mode, const ChapterPath& chapter, const std::string& exitScreen,
                          ValueMap exitParams = {});
    /// The selected chapter's opening scene, and then its match.
    static void showOpening();

private:
    KTDialogueView& view() const { return viewAs<KTDialogueView>(); }
    Ref<ZNGEScreenView> createView() override { return make<KTDialogueView>(); }
    void initializeViewEvents() override;
    void initializeModels(Callback<> onSuccess, Callback<> onError) override;

    std::optional<std::string> textParam(const char* key) const {
        return valueAt(extraParams, key).find<std::string>();
    }
    void onEndDialog();
};

} // namespace velkaro
