#include "backend/Replies.h"
#include "framework/server/UnfinishedCalls.h"
#include "framework/server/ZNGENubrix.h"
#include "framework/zngameengine/globals/ZNGEGameMode.h"
#include "framework/zngameengine/globals/ZNGEGlobalData.h"
#include "framework/zngameengine/globals/ZNGEModelContainerKeys.h"
#include "framework/zngameengine/models/ZNGEGlobalModel.h"
#include "framework/zngameengine/models/ZNGEModelContainer.h"
#include "framework/zngameengine/models/ZNGETemplatesModel.h"
#include "framework/zngameengine/models/savegame/ZNGESavegameStorage.h"
#include "framework/zngameengine/services/ZNGETimingService.h"
#include "game/models/vo/KTGameVO.h"
#include "library/nubrix/auth/AuthFacade.h"
#include "library/utils/ShareObjectStorage.h"
#include "platform/runtime/Runtime.h"
#include "platform/storage/Records.h"
#include "support/TestPlayer.h"

#include <array>
#include <atomic>
#include <filesystem>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <set>

namespace velkaro {

namespace {

using Rules = ZNGEGameManager;

constexpr const char* OK = TestPlayer::SUCCEEDED;
constexpr const char* STALE = Rules::PLAYED_ELSEWHERE_ERROR;
constexpr const char* UPDATE = "savegames/update";
constexpr const char* UNFINISHED_CALLS = "UnfinishedCalls";
constexpr int RICH = 100'000'000;
constexpr const char* DRINK = "energy_drink";
constexpr const char* PACK = "street_packet_x3";

/// A paid operation on one hero.
enum class Op { Train, Evolve, Sell };

/// Coins of both kinds, as the backend holds them or as a device shows them.
struct Purse {
    int coins = 0;
    int premium = 0;
    bool operator==(const Purse&) const = default;
};

void PrintTo(const Purse& purse, std::ostream* out) {
    *out << purse.coins << " coins, " << purse.premium << " premium";
}

/// What the hero is, as far as the operations go.
struct Progress {
    bool isOwned = true;
    int totalXP = 0;
    int evolutions = 0;
    bool operator==(const Progress&) const = default;
};

void PrintTo(const Progress& progress, std::ostream* out) {
    if (!progress.isOwned)
        *out << "sold";
    else
        *out << progress.totalXP << " XP, " << progress.evolutions << " evolutions";
}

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

    /// Hands the game to the device, as it was when it last played, with its own record of unfinished calls and
    /// the time that its clock shows.
    void use(Device device) {
        if (device != _inUse) {
            ShareObjectStorage calls(UNFINISHED_CALLS);
            _unfinishedCalls[_inUse] = calls.getObject();
            calls.updateObject(_unfinishedCalls[device]);
            _inUse = device;
        }
        showClockOf(device);
        ZNGEModelContainer::instance().setModel(ZNGEModelContainerKeys::SAVEGAME_MODEL, _devices[device]);
    }

    /// Kicks off a match on the stage that the game has selected and ends it won 2:1, unresolved as yet.
    void playAMatchWonTwoToOne() {
        EXPECT_EQ(player.run([](auto done, auto fail) { gameManager().startMatch(done, [fail] { fail("failed"); }); }),
                  OK);
        const auto game = make<KTGameVO>();
        game->userGoals = 2;
        game->rivalGoals = 1;
        EXPECT_TRUE(gameManager().finishMatch(*game));
    }

    /// Sets the device's clock so far ahead of the backend's, or behind it when negative, as its player may have.
    void setClockAhead(Device device, double milliseconds) {
        _clockAhead[device] = milliseconds;
        if (device == _inUse)
            showClockOf(device);
    }

    /// The backend's time, which no device's clock moves.
    double backendTime() { return app.clock().utc() - _clockAheadInUse; }

    void showClockOf(Device device) {
        const double now = backendTime();
        _clockAheadInUse = _clockAhead[device];
        app.clock().setUtc(now + _clockAhead[device]);
        timingService().update([] {}, [] {});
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

    std::string perform(Op op) {
        return player.run([&](auto done, auto fail) {
            switch (op) {
            case Op::Train:
                return gameManager().levelUpHero(_hero, done, fail);
            case Op::Evolve:
                return gameManager().upgrateHero(
                    _hero, [done](const auto&) { done(); }, fail);
            case Op::Sell:
                return gameManager().sellHero(_hero, done, fail);
            }
        });
    }

    /// What the operation costs on the device in use, as it shows the hero: a sale gains.
    Purse priceOf(Op op) {
        switch (op) {
        case Op::Train:
            return {hero().pxForNextLevel(), 0};
        case Op::Evolve: {
            const ZNGECoinValueVO cost = hero().upgradingCost().value();
            return cost.coinType == ZNGEGlobalData::PREMIUM_COIN_KEY ? Purse{0, cost.amount} : Purse{cost.amount, 0};
        }
        case Op::Sell:
            return {-hero().sellingValue().amount, 0};
        }
        return {};
    }

    /// What the operation adds to the hero shown.
    Progress gainOf(Op op) {
        switch (op) {
        case Op::Train:
            return {true, hero().pxForNextLevel(), 0};
        case Op::Evolve:
            return {true, 0, 1};
        case Op::Sell:
            return {false, 0, 0};
        }
        return {};
    }

    Purse purseOnBackend() {
        const Json savegame = player.backend().savegame();
        return {savegame["coins"]["coins"].get<int>(), savegame["coins"]["premium"].get<int>()};
    }

    int staminaOnBackend() {
        const Json savegame = player.backend().savegame();
        for (const Json& record : savegame["clientData"]["heroes"])
            if (record["id"] == _hero)
                return record["currentHP"].get<int>();
        return -1;
    }

    Purse purseShown() { return {currentSavegame().basicCoins, currentSavegame().premiumCoins}; }

    Progress progressShown() {
        const auto shown = currentClientData().getHero(_hero);
        return shown ? Progress{true, shown->totalXP(), shown->numEvolutions()} : Progress{false};
    }

    Progress progressOnBackend() {
        const Json savegame = player.backend().savegame();
        for (const Json& record : savegame["clientData"]["heroes"])
            if (record["id"] == _hero)
                return {true, record["totalXP"].get<int>(), record["numEvolutions"].get<int>()};
        return {false};
    }

    /// A new hero, which both devices have seen.
    void giveBothAHero() {
        restart(A);
        // Each start draws the same numbers, which would give the new hero the id of the one given before.
        for (int draw = 0; draw < _heroesGiven; ++draw)
            runtime().random();
        ++_heroesGiven;
        _hero = player.giveHero("liv");
        player.setCoins(RICH, RICH);
        logIn(B);
    }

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

    /// The templates of the reserve heroes shown, sorted.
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

    static std::vector<int> levels(std::initializer_list<int> raised, std::size_t count) {
        std::vector<int> all(raised);
        all.resize(count, 0);
        return all;
    }

    TestRuntime app;
    /// How far the clock of the device in use is ahead of the backend's.
    std::atomic<double> _clockAheadInUse = 0;
    TestPlayer player{app, true, [this] { return backendTime(); }};
    std::string _hero;
    std::array<Ref<ZNGESavegameModel>, 2> _devices;
    Device _inUse = A;
    int _heroesGiven = 0;
    std::array<Json, 2> _unfinishedCalls = {Json::array(), Json::array()};
    std::array<double, 2> _clockAhead = {0, 0};
};

Progress operator+(Progress progress, const Progress& gain) {
    if (!gain.isOwned)
        return {false};
    progress.totalXP += gain.totalXP;
    progress.evolutions += gain.evolutions;
    return progress;
}

Purse operator-(Purse purse, const Purse& price) {
    return {purse.coins - price.coins, purse.premium - price.premium};
}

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

// The seller learns that its sale was paid for at a start that sets its copy of the savegame aside, which showed both
// copies: one leaves its reserve, once.
TEST_F(ALostReply, OfAReserveSaleTakesOneCopyThoughTheDevicesCopyOfTheSavegameIsSetAside) {
    use(A);
    const std::string twin = player.givePendingHero("mio");
    const auto& won = *currentClientData().getPendingHero(twin);
    const int paid = purseOnBackend().coins + won.heroTemplate()->getCoinValuePerlevel(1).amount;
    currentClientData().pendingHeroes.push_back(make<ZNGEPendingHeroVO>(won.heroTemplate(), won.creationTime()));
    player.save();
    player.backend().fail("game/sellHero", {.stage = backend::RequestStage::Applied});
    EXPECT_EQ(player.run([&](auto done, auto fail) { gameManager().sellPendingHero(twin, done, fail); }),
              Rules::SERVICE_ERROR);
    EXPECT_EQ(reserve(), (IdList{"mio", "mio"}));
    EXPECT_EQ(purseOnBackend().coins, paid);

    // The copy on the device names no savegame.
    ShareObjectStorage working(ZNGEGlobalData::SAVE_GAME_LOCAL_URL);
    Json damaged = working.getObject();
    damaged.erase("_id");
    working.updateObject(damaged);

    restart(A);
    ASSERT_EQ(settle(), OK);
    EXPECT_EQ(reserve(), IdList{"mio"});
    EXPECT_EQ(purseShown().coins, paid);
    EXPECT_TRUE(UnfinishedCalls::of(currentSavegame().id).empty());
    EXPECT_EQ(reserveOnBackend(), IdList{"mio"});
    restart(B);
    EXPECT_EQ(reserve(), IdList{"mio"});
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

// A device that pays for a hero that the other device has changed or sold since it last saw it is refused before any
// coin moves, then shows the newer hero (or none), and a repeat pays for what it shows. Offline, the first device's
// save after its paid call never reaches the backend, which then knows the change only by the call.
TEST_P(TwoDevicesTest, AStaleDevicePaysForNothingAndThenForWhatItShows) {
    struct Pair {
        Op first;
        Op second;
    };
    const Device first = GetParam();
    const Device second = otherThan(first);
    for (const bool payerIsOffline : {false, true})
        for (const auto& [op1, op2] : {Pair{Op::Train, Op::Train}, Pair{Op::Evolve, Op::Evolve},
                                       Pair{Op::Sell, Op::Sell}, Pair{Op::Sell, Op::Train}, Pair{Op::Sell, Op::Evolve},
                                       Pair{Op::Train, Op::Sell}, Pair{Op::Evolve, Op::Train}}) {
            // A device that never reached the backend after a level and then sees the hero sold loses the level with
            // the hero: the sale was made on the copy that the other device showed.
            if (payerIsOffline && op2 == Op::Sell && op1 != Op::Sell)
                continue;
            SCOPED_TRACE(testing::Message() << "ops " << static_cast<int>(op1) << ", " << static_cast<int>(op2)
                                            << (payerIsOffline ? ", the first device offline after paying" : ""));
            giveBothAHero();
            const Progress before = progressOnBackend();

            use(first);
            const Purse price1 = priceOf(op1);
            const Progress gain1 = gainOf(op1);
            const Purse purse1 = purseOnBackend() - price1;
            if (payerIsOffline)
                player.backend().fail(UPDATE, {.times = TestBackend::ALWAYS});
            EXPECT_EQ(perform(op1), payerIsOffline ? Rules::SERVICE_ERROR : OK);
            player.backend().heal();
            EXPECT_EQ(purseOnBackend(), purse1);
            EXPECT_EQ(progressShown(), before + gain1);

            // The other device still shows the hero as it was: its call is refused and nothing is paid.
            use(second);
            EXPECT_EQ(perform(op2), STALE);
            EXPECT_EQ(purseOnBackend(), purse1);
            EXPECT_EQ(purseShown(), purse1);
            EXPECT_TRUE(savegameModel().takePlayedElsewhere());
            const Progress known = payerIsOffline && op1 != Op::Sell ? before : before + gain1;
            EXPECT_EQ(progressShown(), known);

            // What it now shows is what it pays for.
            Progress after = before + gain1;
            Purse purse2 = purse1;
            if (known.isOwned) {
                const Purse price2 = priceOf(op2);
                after = after + gainOf(op2);
                purse2 = purse1 - price2;
                EXPECT_EQ(perform(op2), OK);
                EXPECT_EQ(purseOnBackend(), purse2);
            } else {
                EXPECT_EQ(perform(op2), Rules::NOT_POSSIBLE_OPERATION_ERROR);
            }

            // Each device, started again and synchronised as the game does, shows what both paid for.
            for (const Device device : {first, second}) {
                SCOPED_TRACE("restarted " + nameOf(device));
                restart(device);
                EXPECT_EQ(progressShown(), after);
                EXPECT_EQ(purseShown(), purse2);
                player.save();
            }
            EXPECT_EQ(progressOnBackend(), after);
            EXPECT_EQ(purseOnBackend(), purse2);
        }
}

TEST_P(TwoDevicesTest, ALevelWhoseReplyWasLostCountsBesideTheOtherDevicesLevel) {
    const Device first = GetParam();
    const Device second = otherThan(first);
    giveBothAHero();
    const Progress before = progressOnBackend();

    use(first);
    const Purse price = priceOf(Op::Train);
    const Progress gain = gainOf(Op::Train);
    player.backend().fail("game/levelUpHero", {.stage = backend::RequestStage::Applied});
    EXPECT_EQ(perform(Op::Train), Rules::SERVICE_ERROR);
    const Purse paid = purseOnBackend();
    EXPECT_EQ(paid, (Purse{RICH, RICH} - price));

    use(second);
    EXPECT_EQ(perform(Op::Train), STALE);
    EXPECT_EQ(purseOnBackend(), paid);
    EXPECT_EQ(progressShown(), before);
    EXPECT_EQ(perform(Op::Train), OK);
    EXPECT_EQ(purseOnBackend(), paid - price);

    // At its next start the first device learns that its level was paid for, and adds it to the other's.
    restart(first);
    ASSERT_EQ(player.run([](auto done, auto) { gameManager().settleUnfinishedCalls(done); }), OK);
    EXPECT_EQ(progressShown(), before + gain + gain);
    restart(second);
    EXPECT_EQ(progressShown(), before + gain + gain);
    EXPECT_EQ(progressOnBackend(), before + gain + gain);
}

TEST_P(TwoDevicesTest, AReserveHeroIsSoldOnce) {
    const Device first = GetParam();
    const Device second = otherThan(first);
    use(A);
    const std::string alone = player.givePendingHero("mio");
    player.givePendingHero("kofi", 1);
    player.givePendingHero("bram", 2);
    logIn(B);
    const int coins = purseOnBackend().coins;
    const auto sellAll = [](auto done, auto fail) { gameManager().sellAllPendingHeroesAllowed(done, fail); };

    use(first);
    const int credit = currentClientData().getPendingHero(alone)->heroTemplate()->getCoinValuePerlevel(1).amount;
    ASSERT_EQ(player.run([&](auto done, auto fail) { gameManager().sellPendingHero(alone, done, fail); }), OK);
    EXPECT_EQ(purseOnBackend().coins, coins + credit);
    use(second);
    EXPECT_EQ(player.run([&](auto done, auto fail) { gameManager().sellPendingHero(alone, done, fail); }), STALE);
    EXPECT_EQ(purseOnBackend().coins, coins + credit);
    EXPECT_FALSE(currentClientData().getPendingHero(alone));
    EXPECT_EQ(currentClientData().pendingHeroes.size(), 2U);

    use(first);
    ASSERT_EQ(player.run(sellAll), OK);
    const int allSold = purseOnBackend().coins;
    EXPECT_GT(allSold, coins + credit);
    // The other device offers to sell the two it still shows; the backend refuses, and it shows none.
    use(second);
    EXPECT_EQ(player.run(sellAll), STALE);
    EXPECT_EQ(purseOnBackend().coins, allSold);
    EXPECT_TRUE(currentClientData().pendingHeroes.empty());
    EXPECT_EQ(purseShown().coins, allSold);
}

// Two copies of a reserve hero, won together, share its id. The device that sells one may never send its save after the
// sale: the other device, refused once, then shows the copy that is left and sells it, once, and never the one that was
// paid for, by itself or through SELL ALL.
TEST_P(TwoDevicesTest, EachCopyOfAReserveHeroIsPaidForOnceWhetherOrNotTheSellersSaveCame) {
    enum class Sale { One, All };
    struct Pair {
        Sale first;
        Sale second;
    };
    const Device first = GetParam();
    const Device second = otherThan(first);
    const auto sell = [&](Sale sale, const std::string& id) {
        return player.run([&](auto done, auto fail) {
            if (sale == Sale::One)
                gameManager().sellPendingHero(id, done, fail);
            else
                gameManager().sellAllPendingHeroesAllowed(done, fail);
        });
    };
    for (const bool sellerIsOffline : {false, true})
        for (const auto& [sale1, sale2] :
             {Pair{Sale::One, Sale::One}, Pair{Sale::One, Sale::All}, Pair{Sale::All, Sale::All}}) {
            SCOPED_TRACE(testing::Message() << "sales " << static_cast<int>(sale1) << ", " << static_cast<int>(sale2)
                                            << (sellerIsOffline ? ", the seller offline after the sale" : ""));
            restart(A);
            // Heroes won at another moment have other ids.
            app.clock().advance(date::MINUTE);
            currentClientData().pendingHeroes.clear();
            const std::string twin = player.givePendingHero("mio");
            const auto& won = *currentClientData().getPendingHero(twin);
            currentClientData().pendingHeroes.push_back(
                make<ZNGEPendingHeroVO>(won.heroTemplate(), won.creationTime()));
            player.givePendingHero("kofi", 1);
            player.givePendingHero("bram", 2);
            logIn(B);
            int credits = 0;
            for (const auto& hero : currentClientData().pendingHeroes)
                credits += hero->heroTemplate()->getCoinValuePerlevel(1).amount;
            const int credit = currentClientData().getPendingHero(twin)->heroTemplate()->getCoinValuePerlevel(1).amount;
            const int coins = purseOnBackend().coins;

            use(first);
            if (sellerIsOffline)
                player.backend().fail(UPDATE, {.times = TestBackend::ALWAYS});
            EXPECT_EQ(sell(sale1, twin), sellerIsOffline ? Rules::SERVICE_ERROR : OK);
            player.backend().heal();
            const int sold = coins + (sale1 == Sale::One ? credit : credits);
            EXPECT_EQ(purseOnBackend().coins, sold);

            use(second);
            EXPECT_EQ(sell(sale2, twin), STALE);
            EXPECT_EQ(purseOnBackend().coins, sold);
            EXPECT_TRUE(savegameModel().takePlayedElsewhere());
            const IdList left = sale1 == Sale::One ? IdList{"bram", "kofi", "mio"} : IdList{};
            EXPECT_EQ(reserve(), left);
            const int all = sale2 == Sale::One ? coins + 2 * credit : coins + credits;
            EXPECT_EQ(sell(sale2, twin), OK);
            EXPECT_EQ(purseOnBackend().coins, all);
            const IdList end = sale2 == Sale::One ? IdList{"bram", "kofi"} : IdList{};
            EXPECT_EQ(reserve(), end);
            EXPECT_EQ(sell(Sale::One, twin), Rules::NOT_POSSIBLE_OPERATION_ERROR);

            for (const Device device : {first, second}) {
                SCOPED_TRACE("restarted " + nameOf(device));
                restart(device);
                EXPECT_EQ(reserve(), end);
                EXPECT_EQ(purseShown().coins, all);
                EXPECT_EQ(sell(Sale::One, twin), Rules::NOT_POSSIBLE_OPERATION_ERROR);
                player.save();
            }
            EXPECT_EQ(reserveOnBackend(), end);
            EXPECT_EQ(purseOnBackend().coins, all);
        }
}

// The seller of one copy never hears that its sale was paid for, and saves its reserve meanwhile with both copies in
// it.
TEST_P(TwoDevicesTest, AReserveSaleWhoseReplyWasLostCountsThoughItsSellerStillShowsTheCopy) {
    const Device seller = GetParam();
    const Device other = otherThan(seller);
    use(A);
    const std::string twin = player.givePendingHero("mio");
    const auto& won = *currentClientData().getPendingHero(twin);
    currentClientData().pendingHeroes.push_back(make<ZNGEPendingHeroVO>(won.heroTemplate(), won.creationTime()));
    const std::string kofi = player.givePendingHero("kofi", 1);
    logIn(B);
    const int coins = purseOnBackend().coins;
    const auto creditOf = [](const std::string& id) {
        return currentClientData().getPendingHero(id)->heroTemplate()->getCoinValuePerlevel(1).amount;
    };
    const int credit = creditOf(twin);
    const int both = credit + creditOf(kofi);
    const auto sell = [&](const std::string& id) {
        return player.run([&](auto done, auto fail) { gameManager().sellPendingHero(id, done, fail); });
    };

    use(seller);
    player.backend().fail("game/sellHero", {.stage = backend::RequestStage::Applied});
    EXPECT_EQ(sell(twin), Rules::SERVICE_ERROR);
    ASSERT_EQ(sell(kofi), OK);
    EXPECT_EQ(reserve(), (IdList{"mio", "mio"}));
    const int paid = purseOnBackend().coins;
    EXPECT_EQ(paid, coins + both);

    // The other device sells what is left of the two copies, once.
    use(other);
    EXPECT_EQ(sell(twin), STALE);
    EXPECT_EQ(reserve(), IdList{"mio"});
    EXPECT_EQ(sell(twin), OK);
    EXPECT_EQ(reserve(), IdList{});
    EXPECT_EQ(sell(twin), Rules::NOT_POSSIBLE_OPERATION_ERROR);
    EXPECT_EQ(purseOnBackend().coins, paid + credit);

    // The seller learns at its next start that its sale was paid for, and shows no copy either.
    for (const Device device : {seller, other}) {
        SCOPED_TRACE("restarted " + nameOf(device));
        restart(device);
        ASSERT_EQ(player.run([](auto done, auto) { gameManager().settleUnfinishedCalls(done); }), OK);
        EXPECT_EQ(reserve(), IdList{});
        EXPECT_EQ(purseShown().coins, paid + credit);
    }
    EXPECT_EQ(reserveOnBackend(), IdList{});
}

// A copy of a reserve hero is used once: sold, or taken into the squad. The seller may never send its save after the
// sale, and the other device, which still shows the copy, takes it into its squad before it hears of the sale: the hero
// then leaves that squad as a sold one does. A hero that the backend has seen taken into the squad before the sale
// stays, and so does one taken from the copy that is left beside the one sold.
TEST_P(TwoDevicesTest, AReserveCopyThatWasSoldNeverAlsoStandsInTheSquad) {
    struct Case {
        const char* hero;
        int copies;
        bool isSoldFirst;
        bool isSellerOffline = true;
    };
    const Device seller = GetParam();
    const Device other = otherThan(seller);
    for (const auto& [templateId, copies, isSoldFirst, isSellerOffline] :
         {Case{"mio", 1, true}, Case{"kofi", 2, true}, Case{"bram", 1, false}, Case{"wren", 2, false},
          Case{"pip", 1, true, false}, Case{"sol", 2, true, false}}) {
        SCOPED_TRACE(testing::Message() << templateId << ", " << copies << " copies"
                                        << (isSoldFirst ? ", sold first" : ", taken into the squad first"));
        restart(A);
        app.clock().advance(date::MINUTE);
        const std::string copy = player.givePendingHero(templateId);
        const auto& won = *currentClientData().getPendingHero(copy);
        if (copies == 2)
            currentClientData().pendingHeroes.push_back(
                make<ZNGEPendingHeroVO>(won.heroTemplate(), won.creationTime()));
        player.setItem(ZNGEGlobalData::SLOT_KEY, countOf(currentClientData().heroes) + 1);
        logIn(B);
        const int credit = currentClientData().getPendingHero(copy)->heroTemplate()->getCoinValuePerlevel(1).amount;
        const int coins = purseOnBackend().coins;
        const auto sell = [&] {
            return player.run([&](auto done, auto fail) { gameManager().sellPendingHero(copy, done, fail); });
        };
        const auto takeIntoSquad = [&] {
            return player.run([&](auto done, auto fail) {
                gameManager().addHeroToTemplate(
                    copy, [done](const auto&) { done(); }, fail);
            });
        };
        const auto inSquad = [&templateId = templateId] {
            return currentClientData().getHeroByTemplateId(templateId) != nullptr;
        };

        int paid = coins;
        if (isSoldFirst) {
            use(seller);
            if (isSellerOffline)
                player.backend().fail(UPDATE, {.times = TestBackend::ALWAYS});
            EXPECT_EQ(sell(), isSellerOffline ? Rules::SERVICE_ERROR : OK);
            player.backend().heal();
            paid += credit;
            use(other);
            EXPECT_EQ(takeIntoSquad(), OK);
        } else {
            use(other);
            EXPECT_EQ(takeIntoSquad(), OK);
            use(seller);
            EXPECT_EQ(sell(), STALE);
            if (copies == 2) {
                EXPECT_EQ(sell(), OK);
                paid += credit;
            }
        }
        const bool stays = !isSoldFirst || copies == 2;
        EXPECT_EQ(inSquad(), stays);
        EXPECT_EQ(reserve(), IdList{});
        EXPECT_TRUE(savegameModel().takePlayedElsewhere());
        EXPECT_EQ(purseOnBackend().coins, paid);

        for (const Device device : {seller, other, seller}) {
            SCOPED_TRACE("restarted " + nameOf(device));
            restart(device);
            EXPECT_EQ(inSquad(), stays);
            EXPECT_EQ(reserve(), IdList{});
            EXPECT_EQ(purseShown().coins, paid);
            player.save();
        }
        const Json held = player.backend().savegame()["clientData"];
        EXPECT_EQ(std::ranges::count(held["heroes"], templateId, [](const Json& hero) { return hero["templateId"]; }),
                  stays ? 1 : 0);
        EXPECT_EQ(reserveOnBackend(), IdList{});
        EXPECT_EQ(purseOnBackend().coins, paid);
    }
}

// A copy of a reserve hero is used once, whichever devices use it: sold, taken into the squad or spent as the card of
// an evolution. The use that the backend learns of first stands; the other device, which still showed the copy, loses
// its own as it hears of the first, whether it played online or offline and came back: a hero that it made of the copy
// leaves its squad, and an evolution that it made with the copy as its card is taken back, with the power levels that
// only that evolution paid for, while a level raised with a point that the hero had before stays. Of two copies won
// together, each device may use one.
TEST_P(TwoDevicesTest, AReserveCopyIsUsedOnceAcrossDevices) {
    enum class Use { Sale, SaleUnsaved, Squad, Card };
    struct Case {
        const char* hero;
        Use first;
        Use second;
        bool isSecondOffline = false;
        int copies = 1;
    };
    const Device first = GetParam();
    const Device second = otherThan(first);
    for (const auto& [templateId, use1, use2, isSecondOffline, copies] :
         {Case{"zuri", Use::Squad, Use::Squad}, Case{"oskar", Use::Squad, Use::Squad, true},
          Case{"nura", Use::Card, Use::Squad}, Case{"kumo", Use::Squad, Use::Card},
          Case{"yuki", Use::Card, Use::Card, true}, Case{"gus", Use::Sale, Use::Card},
          Case{"rocco", Use::SaleUnsaved, Use::Card}, Case{"ines", Use::SaleUnsaved, Use::Card, true},
          Case{"malik", Use::Card, Use::Squad, false, 2}, Case{"dara", Use::SaleUnsaved, Use::Card, false, 2}}) {
        SCOPED_TRACE(testing::Message() << templateId << ", " << copies << " copies: uses " << static_cast<int>(use1)
                                        << ", " << static_cast<int>(use2)
                                        << (isSecondOffline ? ", the second offline" : ""));
        restart(A);
        app.clock().advance(date::MINUTE);
        // Each start draws the same numbers, which would give the new hero the id of one given before.
        for (int draw = 0; draw < _heroesGiven; ++draw)
            runtime().random();
        ++_heroesGiven;
        const std::string evolved = player.giveHero(templateId);
        player.setItem(ZNGEGlobalData::SLOT_KEY, countOf(currentClientData().heroes) + 1);
        const std::string copy = player.givePendingHero(templateId);
        if (copies == 2) {
            const auto& won = *currentClientData().getPendingHero(copy);
            currentClientData().pendingHeroes.push_back(
                make<ZNGEPendingHeroVO>(won.heroTemplate(), won.creationTime()));
            player.save();
        }
        logIn(B);
        const int credit = currentClientData().getPendingHero(copy)->heroTemplate()->getCoinValuePerlevel(1).amount;
        const int coins = purseOnBackend().coins;
        const int evolutions = currentClientData().getHero(evolved)->numEvolutions();
        const auto apply = [&](Use use) {
            return player.run([&](auto done, auto fail) {
                switch (use) {
                case Use::Sale:
                case Use::SaleUnsaved:
                    return gameManager().sellPendingHero(copy, done, fail);
                case Use::Squad:
                    return gameManager().addHeroToTemplate(
                        copy, [done](const auto&) { done(); }, fail);
                case Use::Card:
                    return gameManager().upgradeHeroFromEvolveCard(
                        copy, [done](const auto&) { done(); }, fail);
                }
            });
        };
        const auto heroesOfTemplate = [&templateId = templateId](const Json& clientData) {
            return std::ranges::count(clientData["heroes"], templateId,
                                      [](const Json& hero) { return hero["templateId"]; });
        };

        use(first);
        if (use1 == Use::SaleUnsaved)
            player.backend().fail(UPDATE, {.times = TestBackend::ALWAYS});
        EXPECT_EQ(apply(use1), use1 == Use::SaleUnsaved ? Rules::SERVICE_ERROR : OK);
        player.backend().heal();

        use(second);
        if (isSecondOffline)
            player.backend().fail(UPDATE, {.times = TestBackend::ALWAYS});
        EXPECT_EQ(apply(use2), isSecondOffline ? Rules::SERVICE_ERROR : OK);
        // The evolution's points are spent at once, and so is the one that the hero had before.
        if (use2 == Use::Card) {
            const auto hero = [&] { return currentClientData().getHero(evolved); };
            for (std::size_t power = 0; hero()->availablePowerLevels() > 0 && power < 10; ++power) {
                const std::string id = hero()->powers().at(power % hero()->powers().size())->templateID();
                EXPECT_EQ(player.run(
                              [&](auto done, auto fail) { gameManager().increasePowerLevel(evolved, id, done, fail); }),
                          isSecondOffline ? Rules::SERVICE_ERROR : OK);
            }
        }
        player.backend().heal();
        // Back online, the player plays on.
        if (isSecondOffline) {
            restart(second);
            player.save();
        }
        EXPECT_TRUE(savegameModel().takePlayedElsewhere());

        const bool isSold = use1 == Use::Sale || use1 == Use::SaleUnsaved;
        const int paid = coins + (isSold ? credit : 0);
        const bool isSecondKept = copies == 2;
        const auto inSquad = 1 + (use1 == Use::Squad ? 1 : 0) + (isSecondKept && use2 == Use::Squad ? 1 : 0);
        const int evolvedTo = evolutions + (use1 == Use::Card ? 1 : 0) + (isSecondKept && use2 == Use::Card ? 1 : 0);
        for (const Device device : {second, first, second}) {
            SCOPED_TRACE("restarted " + nameOf(device));
            restart(device);
            EXPECT_EQ(reserve(), IdList{});
            EXPECT_EQ(purseShown().coins, paid);
            EXPECT_EQ(std::ranges::count(currentClientData().heroes, templateId,
                                         [](const auto& hero) { return hero->templateID(); }),
                      inSquad);
            const auto& hero = *currentClientData().getHero(evolved);
            EXPECT_EQ(hero.numEvolutions(), evolvedTo);
            EXPECT_EQ(hero.availablePowerLevels(), use2 == Use::Card ? 0 : hero.maxPowerLevels());
            player.save();
        }
        const Json held = player.backend().savegame()["clientData"];
        EXPECT_EQ(heroesOfTemplate(held), inSquad);
        EXPECT_EQ(reserveOnBackend(), IdList{});
        EXPECT_EQ(purseOnBackend().coins, paid);
        for (const Json& hero : held["heroes"])
            if (hero["id"] == evolved) {
                EXPECT_EQ(hero["numEvolutions"], evolvedTo);
            }
    }
}

TEST_P(TwoDevicesTest, RaisesOnBothDevicesStandWhenTheHeroHadThePoints) {
    const Device first = GetParam();
    const Device second = otherThan(first);
    const std::size_t count = hero().powers().size();
    use(A);
    const std::string copy = player.givePendingHero("liv");
    ASSERT_EQ(player.run([&](auto done, auto fail) { gameManager().upgradeHeroFromEvolveCard(copy, done, fail); }), OK);
    ASSERT_GE(hero().availablePowerLevels(), 2);
    logIn(B);

    use(first);
    ASSERT_EQ(raise(0), OK);
    use(second);
    ASSERT_EQ(raise(1), OK);
    const std::vector<int> both = levels({1, 1}, count);
    EXPECT_EQ(powerLevels(), both);
    EXPECT_EQ(powersOnBackend(), both);
    restart(first);
    EXPECT_EQ(powerLevels(), both);
}

TEST_P(TwoDevicesTest, ADrinkAndAMatchOnTwoDevicesBothCount) {
    const Device drinker = GetParam();
    const Device player2 = otherThan(drinker);
    const auto drink = [&] {
        return player.run([&](auto done, auto fail) { gameManager().recoverHeroHealth(_hero, done, fail); });
    };
    const auto drinksOnBackend = [&] { return player.backend().savegame()["items"][DRINK].get<int>(); };
    const auto playMatch = [&](int cost) {
        hero().setCurrentHP(hero().currentHP() - cost);
        player.save();
    };
    for (const bool drinkFirst : {true, false}) {
        SCOPED_TRACE(drinkFirst ? "the drink first" : "the match first");
        restart(A);
        player.setItem(DRINK, 5);
        player.setStamina(_hero, 40);
        logIn(B);
        const int full = hero().maxHP();

        if (drinkFirst) {
            use(drinker);
            ASSERT_EQ(drink(), OK);
            use(player2);
            playMatch(15);
            EXPECT_EQ(hero().currentHP(), full - 15);
        } else {
            use(player2);
            playMatch(15);
            // The drink is asked for on the stamina before the match: it is refused, and then given on what is left.
            use(drinker);
            EXPECT_EQ(drink(), STALE);
            EXPECT_EQ(hero().currentHP(), 25);
            EXPECT_EQ(drinksOnBackend(), 5);
            ASSERT_EQ(drink(), OK);
        }
        const int stamina = drinkFirst ? full - 15 : full;
        EXPECT_EQ(drinksOnBackend(), 4);
        for (const Device device : {drinker, player2}) {
            SCOPED_TRACE("restarted " + nameOf(device));
            restart(device);
            EXPECT_EQ(hero().currentHP(), stamina);
        }
    }
}

// Rest is the clock's: a device that did not see the other's rest counts the same rest itself, so its drink is given
// at once.
TEST_P(TwoDevicesTest, RestOnTheOtherDeviceLetsADrinkThrough) {
    const Device rester = GetParam();
    const Device drinker = otherThan(rester);
    restart(A);
    player.setItem(DRINK, 5);
    player.setStamina(_hero, 40);
    logIn(B);
    const int full = hero().maxHP();

    app.leap(gameManager().getHeroTimeToRecover(_hero) / 2);
    use(rester);
    ASSERT_EQ(player.run([](auto done, auto fail) { gameManager().updateAllHeroesHealth(done, fail); }), OK);
    player.save();
    ASSERT_GT(staminaOnBackend(), 40);

    use(drinker);
    EXPECT_EQ(player.run([&](auto done, auto fail) { gameManager().recoverHeroHealth(_hero, done, fail); }), OK);
    EXPECT_EQ(player.backend().savegame()["items"][DRINK].get<int>(), 4);
    EXPECT_EQ(hero().currentHP(), full);
    for (const Device device : {rester, drinker}) {
        SCOPED_TRACE("restarted " + nameOf(device));
        restart(device);
        EXPECT_EQ(hero().currentHP(), full);
        EXPECT_EQ(currentSavegame().getItemAmount(DRINK), 4);
    }
}

// The other device has not seen the first win when it wins the same chapter: each win counts, with the chapter's reward
// of the wins that the backend then holds, and each day of play its daily reward. A resolution whose reply was lost is
// sent again at the next start, and counts nothing more.
TEST_P(TwoDevicesTest, AWinOnAStaleDeviceCountsOnceBesideTheOtherDevicesWin) {
    static constexpr const char* CHAPTER = "act_1_chapter_1";
    const Device first = GetParam();
    const Device second = otherThan(first);
    const auto winsShown = [] { return currentSavegame().getNumCompletedChapter("main", "a1", CHAPTER); };
    const auto winsOnBackend = [&] {
        return player.backend().savegame()["campaign"]["main"]["a1"][CHAPTER]["numCompleted"].get<int>();
    };
    // The wins at which each chapter reward was given, and the days of the daily rewards.
    const auto rewardsOnBackend = [&] {
        std::vector<int> chapter;
        std::vector<int> daily;
        const Json savegame = player.backend().savegame();
        for (const Json& reward : savegame["rewards"]) {
            if (reward["type"] == "campaign")
                chapter.push_back(reward["info"]["numCompleted"]);
            if (reward["type"] == "dailyReward")
                daily.push_back(reward["info"]["rewardDay"]);
        }
        return std::pair{chapter, daily};
    };
    const auto rewardsShown = [] {
        std::vector<int> chapter;
        std::vector<int> daily;
        for (const auto& reward : currentSavegame().getRewardsByType("campaign"))
            chapter.push_back(reward->info.numCompleted);
        for (const auto& reward : currentSavegame().getRewardsByType("dailyReward"))
            daily.push_back(reward->info.rewardDay);
        return std::pair{chapter, daily};
    };
    const auto winMatch = [&] {
        globalModel().gameMode = ZNGEGameMode::CAMPAIGN;
        globalModel().setSelectedCampaignID("main");
        globalModel().setSelectedActID("a1");
        globalModel().setSelectedChapterID(CHAPTER);
        playAMatchWonTwoToOne();
        return player.run([](auto done, auto fail) {
            gameManager().resolveGameCampaign({}, "main", "a1", CHAPTER, true, done, fail, false);
        });
    };
    const auto settleStoredMatch = [&] {
        return player.run(
            [](auto done, auto fail) { gameManager().resolveMatchNotEnded(done, [fail] { fail("failed"); }); });
    };

    for (const bool repliesAreLost : {false, true}) {
        SCOPED_TRACE(repliesAreLost ? "the replies lost" : "online");
        restart(A);
        player.editSavegame([](Json& savegame) {
            savegame["campaign"] = Json::object();
            savegame["rewards"] = Json::array();
            savegame.erase("dailyReward");
        });
        player.finishTutorials();
        logIn(B);
        const Purse purse = purseOnBackend();

        use(first);
        if (repliesAreLost)
            player.backend().fail("game/resolveGame", {.stage = backend::RequestStage::Applied});
        EXPECT_EQ(winMatch(), repliesAreLost ? Rules::SERVICE_ERROR : OK);
        EXPECT_EQ(winsOnBackend(), 1);

        app.leap(date::DAY / date::SECOND);
        use(second);
        EXPECT_EQ(winsShown(), 0);
        if (repliesAreLost)
            player.backend().fail("game/resolveGame", {.stage = backend::RequestStage::Applied});
        EXPECT_EQ(winMatch(), repliesAreLost ? Rules::SERVICE_ERROR : OK);
        EXPECT_EQ(winsOnBackend(), 2);
        const auto rewards = rewardsOnBackend();
        std::vector<int> steps;
        for (const ZNGERewardTemplate& step : templatesModel().getChapterById(CHAPTER)->rewards)
            if (step.times <= 2)
                steps.push_back(step.times);
        std::ranges::sort(steps);
        EXPECT_EQ(rewards.first, steps);
        EXPECT_EQ(rewards.second, (std::vector<int>{1, 2}));

        // Each sends its stored match again, which the backend answers as it did.
        for (const Device device : {first, second, first}) {
            SCOPED_TRACE("restarted " + nameOf(device));
            restart(device);
            EXPECT_EQ(settleStoredMatch(), OK);
            EXPECT_FALSE(gameManager().isUnresolvedMatchStored());
            player.save();
            EXPECT_EQ(winsShown(), 2);
            EXPECT_EQ(rewardsShown(), rewards);
            EXPECT_EQ(purseShown(), purse);
        }
        EXPECT_EQ(winsOnBackend(), 2);
        EXPECT_EQ(rewardsOnBackend(), rewards);
        EXPECT_EQ(purseOnBackend(), purse);
    }
}

// The other device still shows the rival when its match against it ends, which the first device has played, and then
// perhaps replaced: each match counts on what its own rival was worth, and the new rival stays for its match. A
// resolution whose reply was lost is sent again, and counts once.
TEST_P(TwoDevicesTest, AnEventMatchOnAStaleDeviceCountsOnTheRivalThatItPlayed) {
    const Device first = GetParam();
    const Device second = otherThan(first);
    const auto entryOnBackend = [&](const std::string& rankingKey) {
        return player.backend().savegame()["events"][rankingKey];
    };
    const auto resolve = [&](const std::string& eventId) {
        return player.run([&](auto done, auto fail) {
            gameManager().resolveGameEventPVP({}, eventId, true, false, 2, 1, done, fail, false);
        });
    };
    // The results screen sends a resolution that failed again.
    const auto winMatch = [&](const std::string& eventId, bool isReplyLost = false) {
        playAMatchWonTwoToOne();
        if (isReplyLost) {
            player.backend().fail("game/resolveGame", {.stage = backend::RequestStage::Applied});
            EXPECT_EQ(resolve(eventId), Rules::SERVICE_ERROR);
        }
        EXPECT_EQ(resolve(eventId), OK);
        EXPECT_FALSE(gameManager().isUnresolvedMatchStored());
    };
    const auto settleAgain = [&](Device device) {
        restart(device);
        EXPECT_EQ(player.run([](auto done, auto fail) {
            gameManager().resolveMatchNotEnded(done, [fail] { fail("failed"); });
        }),
                  OK);
    };
    for (const bool repliesAreLost : {false, true})
        for (const bool isReplaced : {false, true}) {
            SCOPED_TRACE(testing::Message() << (repliesAreLost ? "the replies lost" : "online")
                                            << (isReplaced ? ", the rival replaced" : ""));
            restart(A);
            player.finishTutorials();
            std::string eventId;
            std::string ranking;
            {
                const auto event = player.enterEvent();
                eventId = event->id;
                ranking = event->ranking;
            }
            logIn(B);
            const std::string rankingKey = currentSavegame().getEventProgressById(eventId)->rankingKey;
            const int worth = static_cast<int>(currentSavegame().getEventProgressById(eventId)->rival->pointsToWin);
            const int before = entryOnBackend(rankingKey)["rankingPoints"];
            const int played = entryOnBackend(rankingKey)["numRivals"];

            use(first);
            winMatch(eventId, repliesAreLost);
            int expected = before + worth + 2;
            EXPECT_EQ(entryOnBackend(rankingKey)["rankingPoints"], expected);
            int newWorth = 0;
            if (isReplaced) {
                ASSERT_EQ(player.run([&](auto done, auto fail) {
                    gameManager().getPVPEventRival(eventId, ranking, done, fail);
                }),
                          OK);
                newWorth = static_cast<int>(currentSavegame().getEventProgressById(eventId)->rival->pointsToWin);
            }

            use(second);
            ASSERT_TRUE(currentSavegame().getEventProgressById(eventId)->rival);
            winMatch(eventId, repliesAreLost);
            expected += worth + 2;
            EXPECT_EQ(entryOnBackend(rankingKey)["rankingPoints"], expected);
            EXPECT_EQ(entryOnBackend(rankingKey)["numRivals"], played + 2);
            EXPECT_EQ(entryOnBackend(rankingKey)["rival"].is_null(), !isReplaced);

            if (isReplaced) {
                use(first);
                winMatch(eventId);
                expected += newWorth + 2;
                EXPECT_EQ(entryOnBackend(rankingKey)["rankingPoints"], expected);
            }
            for (const Device device : {first, second}) {
                SCOPED_TRACE("restarted " + nameOf(device));
                settleAgain(device);
                player.save();
                EXPECT_EQ(currentSavegame().getEventProgressById(eventId)->rankingPoints, expected);
            }
            EXPECT_EQ(entryOnBackend(rankingKey)["rankingPoints"], expected);
        }
}

// A device whose clock is a day or a week off the backend's, ahead or behind, beside one whose clock is right: each
// pays once for what it shows, a hero is sold once, the backend's day is rewarded once, and stamina recovers at its
// rate.
TEST_P(TwoDevicesTest, AClockADayOrAWeekOffPaysAndIsCreditedOnce) {
    const Device moved = GetParam();
    const Device right = otherThan(moved);
    // A win counts on the chapter's wins as the backend holds them, which a synchronisation brings.
    const auto wins = [&] {
        player.save();
        return player.run([](auto done, auto fail) {
            gameManager().resolveGameCampaign({}, "main", "a1", "act_1_chapter_1", true, done, fail, false);
        });
    };
    const auto rewardsOnBackend = [&] {
        return json::elements(json::member(player.backend().savegame(), "dailyReward"), "history").size();
    };
    for (const double ahead : {date::DAY, 7 * date::DAY, -date::DAY, -7 * date::DAY}) {
        SCOPED_TRACE(testing::Message() << "clock ahead by " << ahead / date::DAY << " days");
        setClockAhead(moved, 0);
        giveBothAHero();
        setClockAhead(moved, ahead);
        const Purse start = purseOnBackend();
        const Progress before = progressOnBackend();

        // Each pays for the level that it shows.
        use(moved);
        const Purse price1 = priceOf(Op::Train);
        const Progress gain1 = gainOf(Op::Train);
        ASSERT_EQ(perform(Op::Train), OK);
        use(right);
        EXPECT_EQ(perform(Op::Train), STALE);
        EXPECT_EQ(purseOnBackend(), start - price1);
        const Purse price2 = priceOf(Op::Train);
        const Progress gain2 = gainOf(Op::Train);
        ASSERT_EQ(perform(Op::Train), OK);
        EXPECT_EQ(purseOnBackend(), start - price1 - price2);
        EXPECT_EQ(progressOnBackend(), before + gain1 + gain2);

        // A reserve hero won on the moved device is sold once. Where it was won a week ago by the clock behind, the
        // other device sees it expired and cannot sell it.
        use(moved);
        player.givePendingHero("mio");
        const int credit = currentClientData().pendingHeroes.back()->heroTemplate()->getCoinValuePerlevel(1).amount;
        restart(A);
        logIn(B);
        const auto sellMio = [&] {
            for (const auto& hero : currentClientData().pendingHeroes)
                if (hero->heroTemplateID() == "mio")
                    return player.run(
                        [&](auto done, auto fail) { gameManager().sellPendingHero(hero->id(), done, fail); });
            return std::string("none");
        };
        const int beforeSale = purseOnBackend().coins;
        use(right);
        const bool soldOnTheRightClock = sellMio() == OK;
        use(moved);
        const bool soldOnTheMovedClock = sellMio() == OK;
        EXPECT_NE(soldOnTheRightClock, soldOnTheMovedClock);
        EXPECT_EQ(soldOnTheRightClock, ahead > -7 * date::DAY);
        EXPECT_EQ(purseOnBackend().coins, beforeSale + credit);

        // A match on the moved device takes its stamina, and it spends its drinks; the other device then shows both
        // and counts rest and drinks at their rate from then, not from the moments that the clock behind wrote.
        use(moved);
        ASSERT_EQ(player.run([](auto done, auto fail) { gameManager().updateAllHeroesHealth(done, fail); }), OK);
        ASSERT_EQ(player.run([](auto done, auto fail) { gameManager().updateDrinksAmount(done, fail); }), OK);
        player.setItem(DRINK, 0);
        player.setStamina(_hero, 40);
        restart(right);
        ASSERT_EQ(player.run([](auto done, auto fail) { gameManager().updateAllHeroesHealth(done, fail); }), OK);
        EXPECT_EQ(hero().currentHP(), 40);
        EXPECT_EQ(gameManager().getDrinksIncrease(), 0);
        app.leap(gameManager().getHeroTimeToRecover(_hero) / 2);
        ASSERT_EQ(player.run([](auto done, auto fail) { gameManager().updateAllHeroesHealth(done, fail); }), OK);
        EXPECT_NEAR(hero().currentHP(), 40 + (hero().maxHP() - 40) / 2.0, 2);

        // The backend's day is rewarded once, whichever device wins, and the next day once again.
        (right == B ? logIn(A) : logIn(B));
        std::size_t rewards = rewardsOnBackend();
        for (const Device device : {moved, right, moved}) {
            use(device);
            ASSERT_EQ(wins(), OK);
        }
        EXPECT_LE(rewardsOnBackend(), rewards + 1);
        app.leap(date::DAY / date::SECOND);
        rewards = rewardsOnBackend();
        for (const Device device : {right, moved}) {
            use(device);
            ASSERT_EQ(wins(), OK);
            EXPECT_EQ(rewardsOnBackend(), rewards + 1);
        }
    }
}

} // namespace

} // namespace velkaro
