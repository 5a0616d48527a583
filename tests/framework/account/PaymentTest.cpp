/*
 * Checks that a purchase is credited exactly once, wherever it is interrupted, and that nothing is
 * credited without a valid charge. A purchase passes from the sandbox store to the backend for
 * validation, then to the savegame, and is consumed in the store, while a journal record keeps it
 * until it is finished. launch() repeats the start-up and replays what the journal or the store
 * still holds. Tests break the chain at one link, launch or buy again, and compare the coins on
 * the device and in the backend.
 */
#include "framework/zngameengine/models/ZNGEModelContainer.h"
#include "framework/zngameengine/models/ZNGEPaymentModel.h"
#include "framework/zngameengine/models/ZNGETemplatesModel.h"
#include "framework/zngameengine/models/stats/ZNGEStatsManager.h"
#include "framework/zngameengine/utils/ZNGEPlatformUtils.h"
#include "platform/services/desktop/SandboxStore.h"
#include "platform/storage/Records.h"
#include "support/TestGameData.h"
#include "support/TestPlayer.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace velkaro {

namespace {

constexpr const char* VALIDATION = "purchases/purchaseInApp";

class PaymentTest : public testing::Test {
protected:
    PaymentTest() {
        app.options().settings.set("VELKARO_SIGNING_KEY", TestBackend::SIGNING_KEY);
        // Starting from zero lets expectCredited() compare totals.
        player.setCoins(0, 0);
        launch();
    }

    /// As the start-up does: the store before the login, and the replay after it.
    void launch() {
        player.restart(false);
        ZNGEModelContainer::instance().setModel(ZNGEModelContainerKeys::PAYMENT_MODEL, make<ZNGEPaymentModel>(""));
        statsManager().addEventListener(ZNGEStatsPurchaseEvent::STATS_PURCHASE_EVENT, nullptr, [this](Event& event) {
            reports += dynamic_cast<ZNGEStatsPurchaseEvent&>(event).status + " ";
        });
        paymentModel().initialize({}, {});
        app.settle();
        // A failed ASSERT_TRUE leaves launch() only, and needs a function that returns void, which
        // a constructor is not.
        ASSERT_TRUE(player.logIn());
        paymentModel().resolveNotEndedPurchases();
        app.settle();
    }

    static SandboxStore& store() { return dynamic_cast<SandboxStore&>(deviceService<StoreService>()); }
    static Ref<ZNGEInAppTemplate> product(std::string_view coinType = "coins") {
        return firstWith(templatesModel().getInApps(), &ZNGEInAppTemplate::coinType, coinType);
    }
    static Json journal() { return runtime().records().read(ZNGEPaymentModel::JOURNAL_RECORD); }

    void beginPurchase(const Ref<ZNGEInAppTemplate>& inApp = product()) {
        // Both texts start empty, and the callbacks append, so an outcome reported twice would
        // read "boughtbought".
        outcome = reports = "";
        paymentModel().purchaseInApp(
            inApp, [this] { outcome += "bought"; }, [this] { outcome += "cancelled"; },
            [this] { outcome += "failed"; });
    }

    std::string buy(const Ref<ZNGEInAppTemplate>& inApp = product()) {
        beginPurchase(inApp);
        EXPECT_TRUE(app.advanceUntil([this] { return !outcome.empty(); }));
        // The outcome may come before the last requests are done, so the rest is given time to
        // finish.
        app.settle();
        return outcome;
    }

    // The savegame, the backend's copy and the journal have to agree: the coins are there in full
    // and no entry is left open. Premium coins are not looked at.
    void expectCredited(int times) {
        EXPECT_EQ(currentSavegame().basicCoins, times * product()->offer);
        EXPECT_EQ(player.backend().savegame()["coins"]["coins"], times * product()->offer);
        EXPECT_TRUE(journal().empty());
    }

    std::string outcome;
    std::string reports;
    TestRuntime app;
    TestPlayer player{app};
};

TEST_F(PaymentTest, SellsBothCoinsAtTheStoresPrices) {
    EXPECT_EQ(
        player.run([](auto done, auto) { paymentModel().setInAppsPrices(templatesModel().getInApps(), done, {}); }),
        TestPlayer::SUCCEEDED);
    EXPECT_EQ(product()->price, toFixed(product()->priceAprox, 2) + " €");

    EXPECT_EQ(buy(), "bought");
    EXPECT_EQ(reports, "INIT COMPLETE ");
    // Buying the same product again works only if the first one was consumed.
    EXPECT_EQ(buy(), "bought");
    EXPECT_EQ(buy(product("premium")), "bought");
    expectCredited(2);
    EXPECT_EQ(currentSavegame().premiumCoins, product("premium")->offer);
}

TEST_F(PaymentTest, BothPhonesSendAReceiptThatTheBackendAccepts) {
    for (const char* platform : {ZNGEPlatformUtils::ANDROID_ID, ZNGEPlatformUtils::IOS_ID}) {
        ZNGEPlatformUtils::setPlatform(platform);
        // Loaded after the platform is set and before product() is evaluated, so the purchase uses
        // a template from the new data.
        loadShippedGameData();
        EXPECT_EQ(buy(), "bought") << platform;
    }
    expectCredited(2);
}

TEST_F(PaymentTest, WhatTheStoreDoesNotChargeIsNotCredited) {
    store().outcome = SandboxStore::Outcome::Cancel;
    EXPECT_EQ(buy(), "cancelled");
    EXPECT_EQ(reports, "INIT CANCELED ");
    store().outcome = SandboxStore::Outcome::Fail;
    EXPECT_EQ(buy(), "failed");
    EXPECT_EQ(reports, "INIT ERROR ");
    expectCredited(0);
}

TEST_F(PaymentTest, WithoutAStoreConnectionAPurchaseFailsAtOnce) {
    // The fixture's model is already connected, so a new one is needed to meet the store while it
    // is out of reach.
    ZNGEModelContainer::instance().setModel(ZNGEModelContainerKeys::PAYMENT_MODEL, make<ZNGEPaymentModel>(""));
    store().isReachable = false;
    EXPECT_EQ(player.run([](auto done, auto fail) { paymentModel().initialize(done, [fail] { fail("no store"); }); }),
              "no store");
    beginPurchase();
    EXPECT_EQ(outcome, "failed");
}

TEST_F(PaymentTest, AnInvalidReceiptEndsAtOnceAndTheProductComesBackOnSale) {
    player.backend().fail(VALIDATION, {.code = "605.8"});
    EXPECT_EQ(buy(), "failed");
    // This code is final: one request and no retry, unlike the empty code in the next test.
    EXPECT_EQ(player.backend().count(VALIDATION), 1);
    expectCredited(0);

    EXPECT_EQ(buy(), "failed") << "the store still holds the product, and is asked to consume it";
    EXPECT_EQ(buy(), "bought");
    expectCredited(1);
}

TEST_F(PaymentTest, AStalledPurchaseSurvivesOtherNoticesAndIsReplayedByTheNextAttempt) {
    player.backend().fail(VALIDATION, {.code = "", .times = TestBackend::ALWAYS});
    const double start = runtime().uptime();
    EXPECT_EQ(buy(), "failed");
    // Six requests have five waits between them, so about 5 * 1500 = 7500 has to pass before the
    // purchase is given up for now.
    EXPECT_EQ(player.backend().count(VALIDATION), 6);
    EXPECT_NEAR(runtime().uptime() - start, 5 * 1500, 150);
    EXPECT_EQ(reports, "INIT ERROR ");

    // Notices about the same product, though not about this charge, must not remove the entry that
    // the replay depends on.
    for (const char* notice : {StoreService::FAILED, StoreService::CANCELLED})
        store().dispatchEventWith(notice, false, StoreNotice{{{product()->sku}}, StoreNotice::ALREADY_OWNED});
    EXPECT_EQ(journal().size(), 1U);
    EXPECT_TRUE(store().owns(product()->sku));

    player.backend().heal();
    player.backend().forgetRequests();
    // Starts a replay that buy() then joins. A second validation request would mean that the two
    // ran side by side.
    paymentModel().resolveNotEndedPurchases();
    EXPECT_EQ(buy(), "bought") << "the running replay takes the new callbacks";
    EXPECT_EQ(player.backend().count(VALIDATION), 1);
    expectCredited(1);
}

TEST_F(PaymentTest, APurchaseCutShortAnywhereIsCreditedOnceAtTheNextStart) {
    using Stage = backend::RequestStage;
    const std::pair<const char*, std::function<void()>> interruptions[] = {
        {"the store's notice never came",
         [this] {
             store().outcome = SandboxStore::Outcome::Stall;
             beginPurchase();
         }},
        {"the backend never heard",
         [this] {
             player.backend().fail(VALIDATION);
             beginPurchase();
         }},
        {"the backend's reply was lost",
         [this] {
             // The backend has carried out the request and only the answer is missing, so the
             // replay must not add the coins again.
             player.backend().fail(VALIDATION, {.stage = Stage::Applied, .code = ""});
             beginPurchase();
         }},
        {"the store would not consume",
         [this] {
             store().isReachable = false;
             EXPECT_EQ(buy(), "failed");
         }},
        {"consumed, but the entry was not closed",
         [this] {
             // The purchase stops before it is consumed; consuming it by hand then leaves a
             // journal entry for a product that the store no longer holds.
             store().isReachable = false;
             buy();
             store().isReachable = true;
             store().consume(product()->sku, {});
         }},
        {"the last save was lost",
         [this] {
             player.backend().fail("savegames/update");
             buy();
         }},
    };
    int purchases = 0;
    for (const auto& [name, interrupt] : interruptions) {
        SCOPED_TRACE(name);
        interrupt();
        app.settle();
        ++purchases;
        // The first start completes the purchase, and the second shows that it is not credited
        // again. The expected total grows by one with each case, as the coins add up.
        for (int start = 0; start < 2; ++start) {
            launch();
            expectCredited(purchases);
        }
        EXPECT_FALSE(store().owns(product()->sku));
    }
}

TEST_F(PaymentTest, AChargeForAnUnknownProductStaysInTheJournal) {
    store().outcome = SandboxStore::Outcome::Stall;
    beginPurchase();
    store().dispatchEventWith(StoreService::CHARGED, false, StoreNotice{{{"retired"}, {"second"}}});
    EXPECT_EQ(outcome, "failed");
    launch();
    // The stalled purchase of the known product leaves no entry after the launch. The unknown one
    // stays, since there is no template to credit it by.
    EXPECT_EQ(journal().size(), 1U);
    EXPECT_TRUE(journal().contains("retired"));
}

TEST_F(PaymentTest, TheOutcomeWaitsUntilTheGameIsBack) {
    beginPurchase();
    // The purchase is credited in the background, but its callback is held back until activate(),
    // which delivers it before returning.
    runtime().deactivate();
    app.settle();
    expectCredited(1);
    EXPECT_EQ(outcome, "");
    runtime().activate();
    EXPECT_EQ(outcome, "bought");
}

} // namespace

} // namespace velkaro
