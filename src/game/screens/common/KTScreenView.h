#pragma once

#include "framework/zngameengine/screens/ZNGEScreenView.h"

namespace velkaro {

class KTTutorial;
class ZNGEEventTemplate;
class ZNGEPopupBase;

/// The base of the game's views. It owns one popup of each shared kind: showing one replaces the last of its kind, and
/// all go with the view. An empty text keeps the popup's own, and a button's callback runs once the popup has left.
class KTScreenView : public ZNGEScreenView {
public:
    static constexpr const char* NEEDS_BUY_RESOURCES_TITLE_TEXT = "needs_buy_resources_title";
    static constexpr const char* NEEDS_BUY_RESOURCES_MESSAGE_TEXT = "needs_buy_resources_message";
    static constexpr const char* NEEDS_RESERVE_RESOURCES_TITLE_TEXT = "needs_reserve_resources_title";
    static constexpr const char* NEEDS_RESERVE_RESOURCES_MESSAGE_TEXT = "needs_reserve_resources_message";
    static constexpr const char* NEEDS_CONFIGURE_TEAM_TITLE_TEXT = "needs_configure_team_title";
    static constexpr const char* NEEDS_CONFIGURE_TEAM_MESSAGE_TEXT = "needs_configure_team_message";
    static constexpr const char* LOW_HEALTH_TITLE_TEXT = "low_health_title";
    static constexpr const char* LOW_HEALTH_MESSAGE_TEXT = "low_health_message";
    static constexpr const char* FREE_SLOTS_IN_TEAM = "free_slots_in_team";

    /// Takes the provider's name, or the player's.
    using TextCallback = Callback<const std::string&>;

    /// Builds the view, then opens the daily rewards and the results of an event if they are due.
    void initialize(Callback<> onSuccess, Callback<> onError) override;

    /// The callback hears whether it was accepted; a tap outside closes it without an answer.
    void showConfirmationPopup(Callback<bool> callback, const std::string& title = "", const std::string& message = "",
                               const std::string& acceptButtonLabel = "", const std::string& cancelButtonLabel = "");
    void hideConfirmationPopup(Callback<bool> removedCallback = {});
    void showLowHealthConfirmationPopup(Callback<bool> callback);
    /// False when another popup, or a tutorial, has the player's attention.
    bool showEventsEnabledWarningPopup(Callback<bool> callback);
    /// Announces a screen that failed to show.
    void showScreenErrorPopup();

    void showErrorPopup(const std::string& title = "", const std::string& message = "",
                        Callback<> removedCallback = {});
    void hideErrorPopup(Callback<> removedCallback = {}) { hide(Kind::Error, std::move(removedCallback)); }
    void showRetryPopup(Callback<> callback, const std::string& title = "", const std::string& message = "");
    void hideRetryPopup(Callback<> removedCallback = {});
    /// `callback` runs when it has appeared.
    void showLoadingPopup(Callback<> callback = {});
    void hideLoadingPopup(Callback<> removedCallback = {}) { release(Kind::Loading, std::move(removedCallback)); }
    /// It goes by itself within a second and then calls back, or else stays until tapped away.
    void showSuccessPopup(const std::string& title = "", const std::string& message = "",
                          bool removeAutomatically = true, Callback<> removedCallback = {});
    void hideSuccessPopup(Callback<> removedCallback = {}) { hide(Kind::Success, std::move(removedCallback)); }
    void showInfoPopup(const std::string& title, const std::string& message);

    void showNotEnoughEnergyDrinksPopup(Callback<> buttonCallback);
    void hideNotEnoughEnergyDrinksPopup(Callback<> removedCallback = {}) {
        hide(Kind::AddDrinks, std::move(removedCallback));
    }
    void showNotEnoughSpacesPopup(std::string_view typeCoin, int cost, Callback<> buttonCallback);
    void showNotEnoughCoinsPopup(Callback<> buttonCallback);
    void hideNotEnoughCoinsPopup(Callback<> removedCallback = {}) {
        hide(Kind::NotEnoughCoins, std::move(removedCallback));
    }

    /// The guest button needs no help; `callback` is the social button's, and runs with the popup still up.
    void showLoginPopup(TextCallback callback = {});
    void hideLoginPopup() { release(Kind::Login, {}); }
    void showSettingsPopup(TextCallback loginCallback, TextCallback logoutCallback = {});
    void hideSettingsPopup(Callback<> removedCallback = {}) { release(Kind::Settings, std::move(removedCallback)); }
    void showFacebookPopup(TextCallback fbCallback = {}, TextCallback nameCallback = {});
    void showSetNamePopup(TextCallback callback = {});
    void hideSetNamePopup(Callback<> removedCallback = {}) { release(Kind::SetName, std::move(removedCallback)); }

    void showDailyRewardsPopup();
    void showEventFinishedPopup();
    void showEventEndedPopup(const Ref<ZNGEEventTemplate>& event, Callback<> onRanking);
    /// Every popup goes at once, and nobody is called back.
    static void hideAll();

    /// Whether the screen is short enough to need a compact layout.
    static bool isI4();

    void tutorialGoTeam();
    void tutorialGoPacks();
    void tutorialGoBack();

    /// Set before the view is built.
    bool showEventFinished = false;

    /// Without input for so long, a scene that would play for ever, where it need not, comes to rest.
    static constexpr double SCENE_REST_SECONDS = 30;

protected:
    std::string getApplicationAssetsRelativePath() const override { return "assets/"; }
    void onDispose() override;

    /// What a step toward another screen leaves in sight, besides the control that it points at: what the screen is
    /// about, on the stage.
    virtual std::vector<Rectangle> tutorialTopic() const { return {}; }
    /// Shows a step toward another screen, which keeps the screen's topic in sight.
    void showNavigationStep(const Ref<KTTutorial>& step);

    /// A picture stretched over the whole stage.
    Ref<Image> addBackground(std::string_view textureName);

    bool showDailyRewards = false;

private:
    enum class Kind {
        Confirmation,
        Retry,
        Login,
        Loading,
        Success,
        Error,
        AddDrinks,
        AddSpace,
        NotEnoughCoins,
        Settings,
        DailyRewards,
        EventResults,
        EventEnded,
        Facebook,
        SetName,
        Info
    };

    template <class Popup> Ref<Popup> replace(Kind kind);
    Ref<ZNGEPopupBase> held(Kind kind) const;
    void hide(Kind kind, Callback<> removedCallback);
    /// Hides it for good: the view forgets it at once, and disposes it once it has left the screen.
    void release(Kind kind, Callback<> removedCallback);
    /// The popup's first such event hides it, and then calls back.
    void hideOn(Kind kind, const char* eventType, Callback<> removedCallback);
    void forward(Kind kind, const char* eventType, TextCallback callback);
    void changeName(const std::string& name);

    std::map<Kind, Ref<ZNGEPopupBase>> _popups;
};

} // namespace velkaro
