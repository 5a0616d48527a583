#pragma once

#include "framework/zngameengine/screens/ZNGEScreenManager.h"
#include "game/screens/common/KTCallFailure.h"

namespace velkaro {

/// Adds this game's bars, its settings button and its rules for going back.
class KTScreenManager : public ZNGEScreenManager {
public:
    static constexpr const char* ON_SETTINGS = "onSettings";

    KTScreenManager();

    void reset() override;
    /// Every request is reported to analytics, also one that is dropped.
    void showScreen(const std::string& screenTag, bool historyEnabled = true, ValueMap extraParams = {},
                    bool refreshCurrentScreen = false, bool showLoading = true) override;
    /// Makes the request that the memory test held back.
    void showScreenForReal();
    /// Exits from the splash and the main menu, and does nothing on a screen without a way back.
    bool back(const std::string& tag = "", bool skipPrevious = false, ValueMap result = {}) override;
    /// The device's back key, which a tutorial in progress refuses. It closes a popup that can be dismissed first.
    bool softBack();

    void showLoading(double progress = NOT_A_NUMBER) override;
    void showSettingsBtn();
    void hideSettingsBtn();
    const Ref<ZNGEBackBtn>& settingsBtn() const { return _settingsBtn; }
    /// Hides the bars, and shows again those that the screen asks for.
    void activateTutorialMode();
    void deactivateTutorialMode();
    const ZNGEAccountFormLook& accountFormLook() const override;
    /// What to say of the latest change of screen that failed: why its call failed, or that the screen could not be
    /// loaded.
    KTCallFailure::Texts screenFailureTexts() const;

protected:
    Ref<ZNGELoadingMessage> initLoading() override;
    Ref<ZNGEHeaderFooter> createHeader() override;
    Ref<ZNGEHeaderFooter> createFooter() override;
    Ref<ZNGEBackBtn> createBackBtn() override;
    void checkHeaderAndFooter() override;
    void showScreenErrorRoutine() override;

private:
    /// Where the player was as a change of screen began.
    struct Departure {
        std::vector<ZNGEScreenHistoryElement> history;
        int failedCalls = 0;
    };

    void noteDeparture();
    /// The history up to the screen that the player left, which may be shown again; empty when there is none.
    std::vector<ZNGEScreenHistoryElement> wayBack() const;
    void showAgain(std::vector<ZNGEScreenHistoryElement> history);
    void onShownAgain();

    Ref<ZNGEBackBtn> _settingsBtn;
    Callback<> _heldRequest;
    Departure _departure;
    std::optional<CallFailure> _screenFailure;
    bool _isShowingAgain = false;
};

KTScreenManager& ktScreenManager();

} // namespace velkaro
