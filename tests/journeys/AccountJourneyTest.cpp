/*
 * Plays through logging out, logging back in, going on as a guest and choosing between two
 * accounts, mostly by taps, and checks which savegame is current afterwards. The fixture's
 * constructor links the social identity and logs out again, so its tests begin with the login
 * popup open. It notes ownSavegame before the logout, chooseAccount notes guestSavegame before the
 * social login, and the tests compare the current savegame with these ids. The two tests without
 * the fixture build their own Journey: one leaves a failed preloader retry waiting, the other
 * shows and hides the popups that a screen shares.
 */
#include "framework/zngameengine/globals/ZNGEScreensTags.h"
#include "framework/zngameengine/gui/ZNGEBackBtn.h"
#include "framework/zngameengine/gui/popup/ZNGEPopupManager.h"
#include "game/globals/KTScreenTags.h"
#include "game/models/tutorial/LHTutorialKeys.h"
#include "game/screens/common/KTScreenManager.h"
#include "game/screens/common/KTScreenView.h"
#include "game/screens/common/popup/KTPopupConfirmation.h"
#include "game/screens/common/popup/KTPopupError.h"
#include "game/screens/common/popup/KTPopupLogin.h"
#include "game/screens/common/popup/KTPopupSettings.h"
#include "game/screens/preloader/KTPreloaderPopupError.h"
#include "platform/core/Date.h"
#include "support/Journey.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace velkaro {

namespace {

// A day in seconds, the unit that the journey's waiting times are given in.
constexpr double A_DAY = date::DAY / date::SECOND;
constexpr Point MID_SCREEN{320, 560};
/// Long enough for a popup to come in or go.
constexpr double POPUP_TIME = 0.8;

// The settings popup has a button with the same texture, so the login popup must be up before the
// tap.
void tapSocialButton(Journey& game) {
    game.waitForPopup<KTPopupLogin>();
    game.tapTexture("fb");
}

/// It logs in or out, as the account stands.
void tapAccountButton(Journey& game) {
    game.tap(ktScreenManager().settingsBtn().as<DisplayObject>());
    game.waitForPopup<KTPopupSettings>();
    game.tapTexture("fb");
}

/// A player who has tied their account, with its second hero, to their social identity and has then logged out.
class AccountJourney : public testing::Test {
protected:
    // The first account tap logs in and the second logs out, so ownSavegame has to be read before
    // them. Waiting for no popup in between keeps the second tap from meeting the first settings
    // popup.
    AccountJourney() {
        game.prepare([](TestPlayer& player) {
            player.giveHero("liv", 5);
            // With no drinks left a refill falls due after a day, so a game that still refilled
            // while logged out would show up as a call.
            player.setItem("energy_drink", 0);
        });
        game.enterMainMenu();
        ownSavegame = currentSavegame().id;
        tapAccountButton(game);
        game.waitForNoPopup();
        tapAccountButton(game);
        game.waitForPopup<KTPopupLogin>();
    }

    void playAsGuest() {
        game.tapText("login_popup_anon_btn");
        game.waitForScreen(KTScreenTags::SPLASH);
    }

    // The hero ids are compared as well as the savegame id, since "liv" shows that the client data
    // came back too.
    void expectOwnAccount() {
        EXPECT_EQ(currentSavegame().id, ownSavegame);
        EXPECT_THAT(currentClientData().getSelectedHeroTemplateIDs(), testing::UnorderedElementsAre("H1", "liv"));
    }

    /// As a new guest, asks for the social login and answers the question that follows.
    void chooseAccount(const std::string& answer) {
        playAsGuest();
        // A new guest would be led into the opening dialogue. Finishing the tutorials and saving
        // that lets the main menu be used.
        for (const char* key : LHTutorialKeys::ALL)
            currentClientData().markTutorialAsFinished(key);
        savegameModel().updateSavegame();
        // Read before the login, which may put another savegame in its place.
        guestSavegame = currentSavegame().id;
        game.show(ZNGEScreensTags::MAIN_MENU);
        tapAccountButton(game);
        game.waitForPopup<KTPopupConfirmation>();
        game.tapText("facebook_exists_account_confirmation_" + answer);
        // The popup may go before the login is through, so the user's provider is awaited first.
        game.waitFor("the login", [] { return savegameModel().currentUser()->hasAuthProvider("facebook"); });
        game.waitForNoPopup();
        // Starting anew makes the tests check the account that a start loads, not what was left in
        // memory.
        game.launch();
        game.waitForScreen(KTScreenTags::SPLASH);
    }

    Journey game;
    std::string ownSavegame;
    std::string guestSavegame;
};

TEST_F(AccountJourney, NothingIsPlayedOrSavedWhileLoggedOutAndTheAccountComesBackWhole) {
    // Drops the calls of the login and logout in the constructor, so that what is counted below
    // was made while logged out.
    game.backend().forgetRequests();
    game.stayAway(A_DAY);
    game.advance(2);
    EXPECT_THAT(game.backend().calls(), testing::IsEmpty());

    game.backend().fail("users/login");
    tapSocialButton(game);
    game.waitForPopup<KTPopupError>();
    // A tap in the corner closes the error and leads back to the login popup, where the second try
    // goes through.
    game.tap(Point{10, 10});
    tapSocialButton(game);
    game.waitForNoPopup();
    expectOwnAccount();
    game.enterMainMenu();
    expectOwnAccount();
}

TEST_F(AccountJourney, TheNextStartOffersTheLoginAndTheIdentityFindsItsAccount) {
    game.launch();
    tapSocialButton(game);
    game.waitForNoPopup();
    game.tap(MID_SCREEN);
    game.waitForScreen(ZNGEScreensTags::MAIN_MENU);
    expectOwnAccount();
}

TEST_F(AccountJourney, AGuestAfterALogoutStartsFromTheBeginning) {
    playAsGuest();
    // "liv" belongs to the account that logged out and must not pass to the guest.
    EXPECT_EQ(currentClientData().getAvailableHeroTemplateIDs(), IdList{"H1"});
    game.tap(MID_SCREEN);
    game.waitForScreen(KTScreenTags::DIALOGUE);
}

TEST_F(AccountJourney, AcceptingGoesOnAsTheIdentitysOwner) {
    chooseAccount("accept");
    expectOwnAccount();
}

TEST_F(AccountJourney, DecliningMovesTheIdentityToTheGuest) {
    chooseAccount("cancel");
    // The identity is linked by now, as chooseAccount waited for it, yet the guest's own savegame
    // and single hero stay.
    EXPECT_EQ(currentSavegame().id, guestSavegame);
    EXPECT_EQ(currentClientData().getAvailableHeroTemplateIDs(), IdList{"H1"});
}

TEST(AccountStart, ARetryThatFailsCanBeLeftWaitingForAsLongAsThePlayerLikes) {
    Journey game;
    game.prepare([](TestPlayer& player) { player.setItem("energy_drink", 0); });
    game.leap(A_DAY);
    game.backend().fail("game/refillItem");
    game.launch();
    game.waitFor<KTPreloaderPopupError>();
    // The first popup comes from the failed refill. With the backend stopped, the retry fails as
    // well and the popup has to come back.
    game.backend().stop();
    game.tapText("retry");
    game.waitFor<KTPreloaderPopupError>();

    game.leap(A_DAY);
    game.advance(2);
    game.backend().restart();
    game.tapText("retry");
    game.waitForScreen(KTScreenTags::SPLASH);
    EXPECT_GT(currentSavegame().getItemAmount("energy_drink"), 0);
}

TEST(SharedPopups, ThoseHiddenForGoodAreDisposedOnceTheyHaveLeftTheScreen) {
    Journey game;
    game.prepare();
    game.enterMainMenu();
    KTScreenView& view = *game.find<KTScreenView>();
    using Hide = std::function<void(Callback<>)>;
    const std::vector<std::tuple<const char*, std::function<void()>, Hide>> popups{
        {"loading", [&] { view.showLoadingPopup(); }, [&](Callback<> done) { view.hideLoadingPopup(done); }},
        {"retry", [&] { view.showRetryPopup({}); }, [&](Callback<> done) { view.hideRetryPopup(done); }},
        {"login", [&] { view.showLoginPopup(); },
         [&](Callback<> done) {
             view.hideLoginPopup();
             done();
         }},
        {"settings", [&] { view.showSettingsPopup({}); }, [&](Callback<> done) { view.hideSettingsPopup(done); }},
        {"set name", [&] { view.showSetNamePopup(); }, [&](Callback<> done) { view.hideSetNamePopup(done); }},
    };
    for (const auto& [name, show, hide] : popups) {
        show();
        game.advance(POPUP_TIME);
        // Holding a reference keeps the popup alive after it has left the manager, so isDisposed
        // can still be asked.
        const Ref<ZNGEPopupBase> popup = ZNGEPopupManager::currentPopup();
        ASSERT_TRUE(popup) << name;
        bool removed = false;
        hide([&removed] { removed = true; });
        game.advance(POPUP_TIME);
        EXPECT_TRUE(removed) << name;
        EXPECT_TRUE(popup->isDisposed()) << name;
        EXPECT_FALSE(ZNGEPopupManager::currentPopup()) << name;
    }

    // Hidden before it was ever shown, or once it has left the stack: the loading popup calls back at once.
    bool removed = false;
    view.hideLoadingPopup([&removed] { removed = true; });
    EXPECT_TRUE(removed);
}

} // namespace

} // namespace velkaro
