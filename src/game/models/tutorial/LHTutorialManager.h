#pragma once

#include "game/models/tutorial/LHTutorialKeys.h"
#include "game/models/tutorial/TutorialHosts.h"
#include "platform/core/EventDispatcher.h"

namespace velkaro {

class KTTutorial;
class ZNGEPopupBase;
class ZNGEScreenView;

/// Decides which tutorial the player sees next, and leads them to its screen. The key that it is leading toward is
/// "in progress"; the savegame holds which keys are finished.
class LHTutorialManager : public EventDispatcher {
public:
    /// Sent by the first-move tutorial when the match may go on.
    static constexpr const char* TUTORIAL_STEP_FINISHED_EVENT = "TUTORIAL_STEP_FINISHED_EVENT";

    /// Converts a savegame of the earlier tutorials.
    void init();
    /// Whether the first chapter has yet to be won.
    bool pendingFirstGame() const;

    /// Has the screen show the first tutorial that is due, or the step toward it. A screen asks once it is on display;
    /// while a popup is up, it asks again once the popups have gone, if the screen is still shown.
    bool checkTutorial(ZNGEScreenView& view);
    /// `callBack` runs at once, or when the tutorial ends.
    void checkShotTutorial(IMatchTutorials& view, Callback<> callBack);
    void checkPowersTutorial(IMatchTutorials& view);

    /// When it ends, the key is marked finished if it is the one in progress.
    void showTutorial(ZNGEScreenView& view, const std::string& tutorialKey, const Ref<KTTutorial>& tutorialView,
                      Callback<> onComplete = {});
    /// Empty while none is shown.
    const Ref<KTTutorial>& actualTutorialView() const { return _actualTutorialView; }

    void markTutorialAsFinished(const std::string& key, Callback<> callback = {}, bool remoteSync = true);
    /// Ends tutorial mode once the player has come to the third chapter.
    void markTutorialCheckPoint();

    /// Whether the tutorial of `key` is the one in progress; without a key, whether none is.
    bool tutorialInProgress(std::optional<std::string_view> key = std::nullopt) const {
        return key ? _tutorialInProgress == *key : !_tutorialInProgress;
    }
    bool hasTutorialInProgress() const { return _tutorialInProgress.has_value(); }
    bool pendingTutorial(std::string_view key) const;

private:
    bool leadsTo(const char* key, bool isDue);
    bool checkFirstSteps(ZNGEScreenView& view);
    bool checkSquad(ZNGEScreenView& view);
    bool checkPacks(ZNGEScreenView& view);
    bool checkMatch(ZNGEScreenView& view);
    bool knowsTheBoard() const;
    void checkOnceGone(const Ref<ZNGEPopupBase>& popup, ZNGEScreenView& view);
    void onTutorialFinished(ZNGEScreenView& view, Callback<> onComplete);

    std::optional<std::string> _tutorialInProgress;
    Ref<KTTutorial> _actualTutorialView;
};

LHTutorialManager& lhTutorialManager();

} // namespace velkaro
