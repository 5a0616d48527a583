/*
 * Checks how a login is made, remembered over a restart, given up and exchanged for another,
 * against a test backend that can be told to fail. The fixture's helpers turn the callbacks of the
 * auth model into one string, so a test compares an outcome with the success text, "not logged" or
 * an error code. A restart registers new models, so what a later check finds has to come from
 * stored records or from the backend. The social login is also tested on its own, with a network
 * that answers from a list.
 */
#include "framework/server/ZNGENubrix.h"
#include "framework/zngameengine/managers/ZNGEFacebookManager.h"
#include "framework/zngameengine/managers/ZNGEPushManager.h"
#include "framework/zngameengine/models/ZNGEAuthModel.h"
#include "framework/zngameengine/models/ZNGELocalSettings.h"
#include "framework/zngameengine/models/ZNGEModelContainer.h"
#include "framework/zngameengine/models/stats/ZNGEStatsManager.h"
#include "library/nubrix/auth/AuthFacade.h"
#include "library/utils/ShareObjectStorage.h"
#include "platform/core/Crypto.h"
#include "platform/core/Disk.h"
#include "platform/runtime/Runtime.h"
#include "platform/services/desktop/LocalIdentity.h"
#include "platform/storage/Records.h"
#include "support/TestPlayer.h"

#include <deque>
#include <filesystem>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace velkaro {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AccountTest : public testing::Test {
protected:
    AccountTest() {
        app.options().settings.set("VELKARO_SIGNING_KEY", TestBackend::SIGNING_KEY);
        restart();
    }

    // Passing false leaves the player logged out, so the login under test is the one that
    // checkLogin() or logIn() makes. Both registered objects are new and carry nothing over from
    // before the restart.
    void restart() {
        player.restart(false);
        ZNGEModelContainer::instance().setModel(ZNGEModelContainerKeys::AUTH_MODEL, make<ZNGEAuthModel>());
        ZNGEModelContainer::instance().setModel(ZNGEModelContainerKeys::FACEBOOK_MANAGER,
                                                make<ZNGEFacebookManager>(""));
    }

    // The model has three ways out. The second callback takes no argument and is given a text
    // here, which keeps it apart from the third, whose text is an error code.
    std::string checkLogin() {
        return player.run([](auto done, auto fail) {
            authModel().checkLogin(
                done, [fail] { fail("not logged"); }, fail);
        });
    }

    std::string logIn(const Ref<IAuthProvider>& provider = make<AnonymousAuthProvider>()) {
        return player.run([&](auto done, auto fail) { authModel().login(provider, done, fail); });
    }

    // The callback writes into a local variable, so the notice has to arrive before the function
    // returns, which is why settle() comes first. The result is null if the login gives no token.
    Ref<IAuthProvider> socialProvider() {
        Ref<IAuthProvider> provider;
        facebookManager().login([&](const std::string& token) { provider = make<FacebookAuthProvider>(token); }, {});
        app.settle();
        return provider;
    }

    // The player is built on the runtime, so app has to be declared before it.
    TestRuntime app;
    TestPlayer player{app, false};
    const std::string succeeded = TestPlayer::SUCCEEDED;
};

TEST_F(AccountTest, AGuestIsRememberedUntilLogout) {
    EXPECT_EQ(checkLogin(), "not logged");
    EXPECT_THAT(player.backend().calls(), IsEmpty());

    int reports = 0;
    statsManager().addEventListener(ZNGEStatsUserAuthenticatedEvent::STATS_USER_AUTHENTICATED_EVENT, nullptr,
                                    [&] { ++reports; });
    ASSERT_EQ(logIn(), succeeded);
    EXPECT_EQ(reports, 1);
    const std::string savegameId = currentSavegame().id;

    restart();
    ASSERT_EQ(checkLogin(), succeeded);
    EXPECT_EQ(currentSavegame().id, savegameId);

    authModel().logout();
    EXPECT_FALSE(savegameModel().currentUser());
    EXPECT_EQ(checkLogin(), "not logged");
}

TEST_F(AccountTest, OnlyATokenThatTheBackendDoesNotKnowIsDropped) {
    ASSERT_EQ(logIn(), succeeded);
    restart();
    // A plain failure comes out as its code, 911, and leaves the token in place: the second check
    // succeeds without a new login.
    player.backend().fail("users/me");
    EXPECT_EQ(checkLogin(), "911");
    EXPECT_EQ(checkLogin(), succeeded);

    restart();
    // Code 205 ends the session instead. After one more restart the check sends no request at all,
    // so the token is gone from the record too and not just from memory.
    player.backend().fail("users/me", {.code = "205"});
    EXPECT_EQ(checkLogin(), "not logged");
    restart();
    EXPECT_EQ(checkLogin(), "not logged");
    EXPECT_THAT(player.backend().calls(), IsEmpty());
}

std::filesystem::path sessionRecord(bool second) {
    return runtime().records().pathOf(std::string(AuthFacade::SESSION_RECORD) +
                                      (second ? SessionStorage::SECOND_COPY : ""));
}

TEST_F(AccountTest, ADamagedSessionRecordGivesWayToItsSecondCopyAndALostOneIsTold) {
    ASSERT_EQ(logIn(), succeeded);
    const std::string savegameId = currentSavegame().id;
    const std::string sound = disk::read(sessionRecord(false)).value();
    // ASSERT_TRUE inside a lambda returns from that lambda alone, so the rounds below go on even
    // after a failed write.
    const std::pair<const char*, std::function<void(const std::filesystem::path&)>> damages[] = {
        {"emptied", [](const auto& path) { ASSERT_TRUE(disk::write(path, "")); }},
        {"random bytes", [](const auto& path) { ASSERT_TRUE(disk::write(path, crypto::randomBytes(60))); }},
        {"an altered token",
         [](const auto& path) {
             // The result is still valid JSON with text as its token, so parsing alone cannot
             // reveal this damage.
             Json record = Json::parse(*disk::read(path));
             record["access_token"] = record["access_token"].get<std::string>() + "x";
             ASSERT_TRUE(disk::write(path, json::write(record)));
         }},
        {"the token as a number",
         [](const auto& path) {
             Json record = Json::parse(*disk::read(path));
             record["access_token"] = 12345;
             ASSERT_TRUE(disk::write(path, json::write(record)));
         }},
        {"removed", [](const auto& path) { std::filesystem::remove(path); }},
    };
    for (const auto& [name, damage] : damages) {
        SCOPED_TRACE(name);
        // With one copy damaged the login comes from the other, does not count as lost, and the
        // first file is restored byte for byte.
        damage(sessionRecord(false));
        restart();
        ASSERT_EQ(checkLogin(), succeeded);
        EXPECT_EQ(currentSavegame().id, savegameId);
        EXPECT_FALSE(authModel().hasLostLogin());
        EXPECT_EQ(disk::read(sessionRecord(false)), sound);

        // The first copy has just been repaired, so it is damaged again along with the second. The
        // login then counts as lost even where both files were removed.
        damage(sessionRecord(false));
        damage(sessionRecord(true));
        restart();
        EXPECT_EQ(checkLogin(), "not logged");
        EXPECT_TRUE(authModel().hasLostLogin());
        for (const bool second : {false, true})
            ASSERT_TRUE(disk::write(sessionRecord(second), sound));
    }

    // Neither a guest nor the backend's own refusal writes over the savegame of the login that was lost.
    player.backend().fail("users/me", {.code = ErrorCode::INVALID_ACCESS_TOKEN});
    // Both copies are sound again, so this loss comes from the refusal alone, which was set before
    // the restart and still applies after it.
    restart();
    EXPECT_EQ(checkLogin(), "not logged");
    EXPECT_TRUE(authModel().hasLostLogin());
    // Has to be read before the guest logs in, because that login replaces the record and moves
    // the former content to the ".damaged" file.
    const Json veteran = ShareObjectStorage("savegame.json").getObject();
    ASSERT_EQ(logIn(), succeeded);
    EXPECT_FALSE(authModel().hasLostLogin());
    EXPECT_NE(currentSavegame().id, savegameId);
    const auto aside = runtime().records().pathOf("savegame.json").string() + ".damaged";
    EXPECT_EQ(Json::parse(disk::read(aside).value_or("{}"))["object"], veteran);
}

TEST_F(AccountTest, ARegisteredAccountLogsInWithItsPassword) {
    const auto account = make<SimpleRegisterProvider>();
    account->username = "ana";
    account->email = "ana@example.com";
    account->password = "left wing";
    const auto registerAccount = [&](auto done, auto fail) { authModel().registerAccount(account, done, fail); };
    // Both runs send the same account, so the second meets one that exists and gets 305.
    // Registering does not log the player in, as the next check shows.
    EXPECT_EQ(player.run(registerAccount), succeeded);
    EXPECT_EQ(player.run(registerAccount), "305");
    EXPECT_EQ(checkLogin(), "not logged");

    EXPECT_EQ(logIn(make<SimpleAuthProvider>(account->email, "right wing")), "304");
    EXPECT_EQ(logIn(make<SimpleAuthProvider>(account->email, account->password)), succeeded);
}

TEST_F(AccountTest, AGuestCanChooseTheAccountThatTheirIdentityAlreadyHas) {
    ASSERT_EQ(logIn(socialProvider()), succeeded);
    const std::string socialSavegame = currentSavegame().id;
    authModel().logout();
    EXPECT_FALSE(deviceService<SocialLoginService>().isSessionOpen());

    ASSERT_EQ(logIn(), succeeded);
    restart();
    ASSERT_EQ(checkLogin(), succeeded);
    ASSERT_NE(currentSavegame().id, socialSavegame);
    {
        const auto provider = socialProvider();
        // The identity belongs to another account than the current guest's, so a plain login is
        // refused with 307. The same provider then serves to switch to that account.
        EXPECT_EQ(logIn(provider), "307");
        EXPECT_EQ(player.run([&](auto done, auto fail) {
            authModel().chooseAccountAndlogin(provider, AuthProviders::FACEBOOK, done, fail);
        }),
                  succeeded);
    }

    restart();
    ASSERT_EQ(checkLogin(), succeeded);
    EXPECT_EQ(currentSavegame().id, socialSavegame);
}

/// Answers each request to open with the next of its notices.
class ScriptedNetwork : public SocialLoginService {
public:
    void initialize(const std::string&) override {}
    bool isSessionOpen() const override { return isOpen; }
    std::optional<std::string> accessToken() const override { return std::nullopt; }
    // The text "token" goes with a failure too, so the login has to judge by the kind of notice.
    // at(0) throws on an empty list, so a request beyond the script cannot pass unseen.
    void openSession(const std::vector<std::string>&, bool, bool usesDeviceAccount) override {
        requests += usesDeviceAccount ? "first " : "again ";
        notifyLater(answers.at(0), "token");
        answers.pop_front();
    }
    void closeSession() override {
        requests += "close ";
        notifyLater(CLOSED);
    }

    std::deque<const char*> answers;
    bool isOpen = false;
    std::string requests;
};

TEST(SocialLoginTest, OpensASessionAtMostTwice) {
    using Notice = SocialLoginService;
    // In the last case, the open session without a token is closed first, then two requests
    // without the device account both end in CLOSED, and the error is reported. A cancelled
    // request, as in the third case, is not repeated.
    const struct {
        bool isOpenWithoutToken;
        std::deque<const char*> answers;
        const char* requests;
        const char* outcome;
    } cases[] = {
        {false, {Notice::OPEN_FAILED, Notice::OPENED}, "first again ", "token"},
        {false, {Notice::CLOSED, Notice::CLOSED}, "first again ", "ERROR"},
        {false, {Notice::OPEN_CANCELLED}, "first ", "ERROR"},
        {true, {Notice::OPENED}, "close again ", "token"},
        {true, {Notice::CLOSED, Notice::CLOSED}, "close again again ", "ERROR"},
    };
    for (const auto& example : cases) {
        TestRuntime app;
        const auto network = installDeviceService<SocialLoginService>(make<ScriptedNetwork>());
        network->isOpen = example.isOpenWithoutToken;
        network->answers = example.answers;
        std::string outcome;
        // Serves as both callbacks and appends, so a second report, for instance after the late
        // DISABLED notice, would show up as a longer text.
        const auto note = [&](const std::string& text) { outcome += text; };
        make<ZNGEFacebookManager>("")->login(note, note);
        app.settle();
        network->dispatchEventWith(Notice::DISABLED);
        EXPECT_EQ(network->requests, example.requests);
        EXPECT_EQ(outcome, example.outcome) << example.requests;
    }
}

TEST_F(AccountTest, ThePushTokenIsSentUntilTheBackendHasTakenIt) {
    ASSERT_EQ(logIn(), succeeded);
    player.backend().forgetRequests();
    player.backend().fail("users/me");
    const auto push = make<ZNGEPushManager>("");
    // Three activations make two requests: the first fails and stores nothing, the second stores
    // the token, and the third finds it stored and sends nothing.
    for (const bool isStored : {false, true, true}) {
        push->activatePush();
        app.settle();
        EXPECT_EQ(ZNGELocalSettings::instance().notificationsToken().has_value(), isStored);
    }
    EXPECT_THAT(player.backend().calls(), ElementsAre("users/me", "users/me"));
}

} // namespace

} // namespace velkaro
