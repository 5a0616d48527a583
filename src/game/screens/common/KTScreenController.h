#pragma once

#include "framework/zngameengine/screens/ZNGEScreenController.h"
#include "game/screens/common/KTCallFailure.h"
#include "game/screens/common/KTScreenView.h"

namespace velkaro {

/// The base of the game's screens: it fades its view in and out, answers the settings button, and holds the flows that
/// several screens share. A flow locks input while the backend works, shows its own failures, and calls nobody back
/// once the screen has gone.
class KTScreenController : public ZNGEScreenController {
public:
    bool headerHasBG = true;
    bool hasSettingsBtn = false;

protected:
    void construct() override;
    Ref<ZNGEScreenView> createView() override { return make<KTScreenView>(); }
    void initializeViewEvents() override;
    void enterAnimation(Callback<> onComplete) override;
    void exitAnimation(Callback<> onComplete) override;
    bool exitsAsPicture() const override { return true; }

    virtual void onTutorialStarted();
    /// The event's data is the tutorial's key.
    virtual void onTutorialFinished(Event& event);

    /// Offers to buy drinks when there is none. `onError` hears only of a failed purchase.
    void giveEnergyDrink(const std::string& heroID, Callback<> onSuccess, ErrorCallback onError = {});
    void buyEnergyDrinks(Callback<> onSuccess, ErrorCallback onError);
    void buySpace(Callback<> onSuccess, Callback<> onError = {});
    /// The popup for a failed purchase: the way to the store when coins are short, else the error popup.
    /// With the mark of the failed calls as the purchase began, an error says why its call failed.
    void showPurchaseFailure(const ErrorText& code, std::optional<int> failedCalls = std::nullopt);
    /// The error popup for something that the backend did not do: why its call failed, where the call layer knows,
    /// else these texts (or the popup's own). See `settlingOnClose`.
    void showCallFailure(std::optional<CallFailure> failure, const std::string& title = "",
                         const std::string& message = "");
    /// What to do once the popup that tells of `failure` has closed. When no reply came, the backend may have applied
    /// the call all the same: the device then asks it about the calls that it left unfinished, makes its half of those
    /// applied and, when any was settled, shows the screen again as the backend holds it, as a charge and a packet
    /// bought. Otherwise nothing.
    Callback<> settlingOnClose(std::optional<CallFailure> failure);
    /// Shows this screen again, with what the savegame holds now.
    virtual void showAgain();
    /// Says what a lineup lacks by one of the rules manager's restriction results, then leads to the screen that mends
    /// it. False when it lacks nothing.
    bool showUnmetRestriction(std::string_view restrictionResult);

    /// `onError` hears only of the social network's own failure, once its popup has been closed.
    void login(const std::string& authProvider, Callback<> onSuccess = {}, Callback<> onError = {});
    void logout();
    void setDisplayName(const std::string& name, Callback<> onSuccess = {}, Callback<> onError = {});

    void checkEventsEnabledWarning();
    void showEventsEnabledWarning();
    static void deselectCampaignEventValues();
    /// Whether a screen has failed to show, and the player has not been told yet.
    static bool hasScreenFailed();

private:
    KTScreenView& screenView() const { return viewAs<KTScreenView>(); }
    void onSettings();
    void drink(const std::string& heroID, Callback<> onSuccess, ErrorCallback onError);
    void offerDrinks(const std::string& heroID, Callback<> onSuccess, ErrorCallback onError);
    void loginWithToken(const std::string& accessToken, std::optional<std::string> chosenAccount, Callback<> onSuccess);
    void askWhichAccount(const std::string& accessToken, Callback<> onSuccess);
};

} // namespace velkaro
