#include "backend/Replies.h"
#include "framework/server/UnfinishedCalls.h"
#include "framework/server/ZNGENubrix.h"
#include "framework/zngameengine/globals/ZNGEGlobalData.h"
#include "framework/zngameengine/globals/ZNGEModelContainerKeys.h"
#include "framework/zngameengine/models/ZNGEModelContainer.h"
#include "framework/zngameengine/models/savegame/ZNGESavegameStorage.h"
#include "library/nubrix/auth/AuthFacade.h"
#include "library/utils/ShareObjectStorage.h"
#include "platform/runtime/Runtime.h"
#include "platform/storage/Records.h"
#include "support/TestPlayer.h"

#include <array>
#include <filesystem>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <set>

namespace velkaro {

namespace {

using Rules = ZNGEGameManager;

constexpr const char* OK = TestPlayer::SUCCEEDED;
constexpr const char* UPDATE = "savegames/update";
constexpr int RICH = 100'000'000;
constexpr const char* DRINK = "energy_drink";
constexpr const char* PACK = "street_packet_x3";

/// The savegame of another device: the same account, with copies of its own on that device.
class OtherDeviceSavegameModel final : public KTSavegameModel {
protected:
    void initializeSaveGameManager() override {
        _storage = make<ZNGESavegameStorage>(&nubrix(), std::string("other") + ZNGEGlobalData::SAVE_GAME_LOCAL_URL);
    }
};

enum Device { A, B };

std::string nameOf(Device device) {
    return device == A ? "A" : "B";
}

Device otherThan(Device device) {
    return device == A ? B : A;
}

/// Two devices logged in to one account on one backend. The game plays on one at a time; the other keeps showing the
/// savegame as it last saw it, as a device that lies on the table does.
class TwoDevicesTest : public testing::TestWithParam<Device> {
protected:
    void SetUp() override {
        _hero = player.giveHero("liv");
        ASSERT_GE(hero().powers().size(), 2U);
        ASSERT_EQ(hero().availablePowerLevels(), 1);
        player.setCoins(RICH);
        _devices[A] = &savegameModel();
        logIn(B);
    }

    /// Hands the game to the device, as it was when it last played.
    void use(Device device) {
        ZNGEModelContainer::instance().setModel(ZNGEModelContainerKeys::SAVEGAME_MODEL, _devices[device]);
    }

    /// Starts the device anew, as its player opens the game again; the other is then closed.
    void restart(Device device) {
        _devices = {};
        player.restart(false);
        _devices[A] = &savegameModel();
        logIn(device);
    }

    void logIn(Device device) {
        if (device == B)
            _devices[B] = make<OtherDeviceSavegameModel>();
        use(device);
        ASSERT_TRUE(player.logIn());
    }

    std::string raise(int power) {
        const std::string id = hero().powers().at(power)->templateID();
        return player.run([&](auto done, auto fail) { gameManager().increasePowerLevel(_hero, id, done, fail); });
    }

    ZNGEHeroVO& hero() { return *currentClientData().getHero(_hero); }

    std::vector<int> powerLevels() {
        std::vector<int> levels;
        for (const auto& power : hero().powers())
            levels.push_back(power->level());
        return levels;
    }

    /// The power levels of the hero on the backend.
    std::vector<int> powersOnBackend() {
        const Json savegame = player.backend().savegame();
        for (const Json& record : savegame["clientData"]["heroes"])
            if (record["id"] == _hero) {
                std::vector<int> levels;
                for (const Json& power : record["powers"])
                    levels.push_back(power["level"]);
                return levels;
            }
        return {};
    }

    static std::vector<int> levels(std::initializer_list<int> raised, std::size_t count) {
        std::vector<int> all(raised);
        all.resize(count, 0);
        return all;
    }

    TestRuntime app;
    TestPlayer player{app};
    std::string _hero;
    std::array<Ref<ZNGESavegameModel>, 2> _devices;
};

INSTANTIATE_TEST_SUITE_P(WhicheverGoesFirst, TwoDevicesTest, testing::Values(A, B),
                         [](const auto& info) { return nameOf(info.param) + "First"; });

TEST_P(TwoDevicesTest, APowerPointIsSpentOnceAndWhatTheBackendHeldIsNeverLowered) {
    const Device first = GetParam();
    const Device second = otherThan(first);
    const std::size_t count = hero().powers().size();

    use(first);
    ASSERT_EQ(raise(0), OK);
    const std::vector<int> held = levels({1}, count);
    EXPECT_EQ(powersOnBackend(), held);

    // The other device still shows the point, which its player spends on another power.
    use(second);
    EXPECT_EQ(hero().availablePowerLevels(), 1);
    EXPECT_EQ(raise(1), OK);
    EXPECT_EQ(powersOnBackend(), held);
    EXPECT_EQ(powerLevels(), held);
    EXPECT_EQ(hero().availablePowerLevels(), 0);
    EXPECT_TRUE(savegameModel().takePlayedElsewhere());

    for (const Device device : {first, second, first}) {
        SCOPED_TRACE("restarted " + nameOf(device));
        restart(device);
        EXPECT_EQ(powerLevels(), held);
        EXPECT_EQ(hero().availablePowerLevels(), 0);
        EXPECT_FALSE(savegameModel().takePlayedElsewhere());
    }
    EXPECT_EQ(powersOnBackend(), held);
}

TEST_P(TwoDevicesTest, WhatADeviceDidOfflineJoinsWhatTheOtherDidMeanwhile) {
    const Device offline = GetParam();
    const Device online = otherThan(offline);
    const std::size_t count = hero().powers().size();

    // Offline, a copy of the hero evolves it, which brings more points, and one of them is spent.
    use(offline);
    const std::string copy = player.givePendingHero("liv");
    player.backend().fail(UPDATE, {.times = TestBackend::ALWAYS});
    EXPECT_EQ(player.run([&](auto done, auto fail) { gameManager().upgradeHeroFromEvolveCard(copy, done, fail); }),
              Rules::SERVICE_ERROR);
    EXPECT_EQ(raise(0), Rules::SERVICE_ERROR);
    EXPECT_EQ(hero().numEvolutions(), 2);
    player.backend().heal();

    // The other device, which never saw the copy come, levels the hero up and spends the first point elsewhere.
    use(online);
    ASSERT_EQ(player.run([&](auto done, auto fail) { gameManager().levelUpHero(_hero, done, fail); }), OK);
    const int level = hero().currentLevel();
    ASSERT_EQ(raise(1), OK);
    const std::vector<int> held = levels({0, 1}, count);
    ASSERT_EQ(powersOnBackend(), held);

    // Back online, the first device keeps its evolution and takes the level; both raises stand, since the evolution
    // brought the points for both.
    restart(offline);
    const std::vector<int> both = levels({1, 1}, count);
    EXPECT_TRUE(savegameModel().takePlayedElsewhere());
    EXPECT_EQ(hero().numEvolutions(), 2);
    EXPECT_EQ(hero().currentLevel(), level);
    EXPECT_EQ(powerLevels(), both);
    EXPECT_FALSE(currentClientData().hasPendingHeroes());
    ASSERT_EQ(player.run([](auto done, auto) { savegameModel().updateSavegame(done); }), OK);

    restart(online);
    EXPECT_FALSE(savegameModel().takePlayedElsewhere());
    EXPECT_EQ(hero().numEvolutions(), 2);
    EXPECT_EQ(hero().currentLevel(), level);
    EXPECT_EQ(powerLevels(), both);
    EXPECT_EQ(hero().availablePowerLevels(), hero().maxPowerLevels() - 2);
    EXPECT_FALSE(currentClientData().hasPendingHeroes());
}

/// A device whose reply was lost lies closed while the other plays on.
class ALostReply : public TwoDevicesTest {
protected:
    /// Buys a pack on the device in use and opens it, and the reply of the opening is lost. Gives the heroes.
    IdList openWithTheReplyLost(backend::RequestStage stage = backend::RequestStage::Applied) {
        player.givePack(PACK);
        const auto packet = currentSavegame().packets.back();
        player.backend().fail("game/consumePacket", {.stage = stage});
        EXPECT_NE(player.run([&](auto done, auto fail) { gameManager().consumeHeroPacket(packet, done, fail); }), OK);
        EXPECT_FALSE(currentClientData().hasPendingHeroes());
        return packet->heroesTemplateId;
    }

    /// Gives the hero drinks on the other device, each in a call of its own, as its player does at speed.
    void drinkOnTheOtherDevice(int times) {
        BackendClient other = player.backend().client();
        other.accessToken =
            json::text(runtime().records().read(AuthFacade::SESSION_RECORD), "access_token").value_or("");
        other.savegameId = currentSavegame().id;
        for (int time = 0; time < times; ++time)
            other.call("game/consumeItem",
                       {{"itemId", DRINK}, {"amount", 1}, {"requestId", "drink " + std::to_string(time)}});
    }

    std::string settle() {
        return player.run([](auto done, auto) { gameManager().settleUnfinishedCalls(done); });
    }

    static IdList reserve() {
        IdList heroes;
        for (const auto& hero : currentClientData().pendingHeroes)
            heroes.push_back(hero->heroTemplateID());
        std::ranges::sort(heroes);
        return heroes;
    }

    IdList reserveOnBackend() {
        IdList heroes;
        const Json savegame = player.backend().savegame();
        for (const Json& hero : savegame["clientData"]["pendingHeroes"])
            heroes.push_back(hero["id"]);
        std::ranges::sort(heroes);
        return heroes;
    }
};

TEST_F(ALostReply, IsMadeGoodAtTheNextStartHoweverManyCallsTheOtherDeviceMadeMeanwhile) {
    player.setItem(DRINK, 400);
    use(A);
    IdList heroes = openWithTheReplyLost();
    std::ranges::sort(heroes);
    ASSERT_EQ(heroes.size(), 3U);
    const int coins = currentSavegame().basicCoins;

    drinkOnTheOtherDevice(300);

    restart(A);
    ASSERT_EQ(settle(), OK);
    EXPECT_EQ(reserve(), heroes);
    EXPECT_EQ(reserveOnBackend(), heroes);
    EXPECT_EQ(currentSavegame().basicCoins, coins);
    EXPECT_TRUE(UnfinishedCalls::of(currentSavegame().id).empty());
    restart(B);
    EXPECT_EQ(reserve(), heroes);
    EXPECT_EQ(currentSavegame().getItemAmount(DRINK), 100);
}

TEST_F(ALostReply, TooOldForTheBackendToRememberKeepsItsNoteAndThePlayerIsTold) {
    player.setItem(DRINK, 10);
    use(A);
    openWithTheReplyLost();
    // A later one is known never to have been applied, as the backend applied nothing since the first.
    openWithTheReplyLost(backend::RequestStage::Arrived);
    ASSERT_EQ(UnfinishedCalls::of(currentSavegame().id).size(), 2U);

    app.clock().advance(date::DAY * (backend::REMEMBERED_FOR.count() + 1));
    drinkOnTheOtherDevice(1);

    restart(A);
    ASSERT_EQ(settle(), OK);
    EXPECT_FALSE(currentClientData().hasPendingHeroes());
    EXPECT_EQ(currentSavegame().packets.size(), 1U);
    EXPECT_TRUE(gameManager().takeUnconfirmedCalls());
    const auto notes = UnfinishedCalls::of(currentSavegame().id);
    ASSERT_EQ(notes.size(), 1U);
    EXPECT_TRUE(notes[0].isUnconfirmed);

    // The backend's answer does not change, so the note is not asked about again.
    restart(A);
    player.backend().forgetRequests();
    ASSERT_EQ(settle(), OK);
    EXPECT_EQ(player.backend().count("game/consumePacket"), 0);
    EXPECT_FALSE(gameManager().takeUnconfirmedCalls());
    EXPECT_EQ(UnfinishedCalls::of(currentSavegame().id).size(), 1U);
}

/// The devices whose writes of the client part the backend has seen.
std::set<std::string> writersOn(TestBackend& backend) {
    std::set<std::string> writers;
    const Json savegame = backend.savegame();
    for (const auto& [device, revision] : json::members(json::member(savegame, "clientWrites")))
        writers.insert(device);
    return writers;
}

TEST(TwoInstalls, AnInstallMadeFromACopyOfTheDataFolderIsADeviceOfItsOwn) {
    TestRuntime app;
    TestPlayer player{app, false};
    const auto playOn = [&](const std::filesystem::path& folder) {
        app.options().dataFolder = folder;
        player.restart();
        currentClientData().totalSpentSoftCoin += 1;
        player.save();
    };
    const std::filesystem::path original = app.options().dataFolder;
    // An id kept before its place was stays this install's.
    ShareObjectStorage("devicesavegame.json").updateObject("0123456789abcdef");
    playOn(original);
    const std::set<std::string> first = writersOn(player.backend());
    ASSERT_EQ(first, std::set<std::string>{"0123456789abcdef"});
    playOn(original);
    EXPECT_EQ(writersOn(player.backend()), first);

    // Copied as a whole, with the device's record and the login, to start a second install.
    const TemporaryFolder elsewhere;
    std::filesystem::copy(original, elsewhere.path(), std::filesystem::copy_options::recursive);
    playOn(elsewhere.path());
    const std::set<std::string> both = writersOn(player.backend());
    EXPECT_EQ(both.size(), 2U);
    playOn(original);
    playOn(elsewhere.path());
    EXPECT_EQ(writersOn(player.backend()), both);
    app.options().dataFolder = original;
}

} // namespace

} // namespace velkaro
