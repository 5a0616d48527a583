/*
 * Plays the pack shop, the coin store and the opening of packs as a player would, and compares the
 * client's savegame with the one the backend keeps. A journey is first prepared with coins or
 * packs, then driven by taps, swipes and passing time, with waits for whatever ends at its own
 * pace. Trouble is arranged beforehand: backend calls are failed, held or cut off, and the sandbox
 * store is told how its next purchase ends. Client data, savegame, templates and tutorials are
 * reached through global accessors, so a change made there by a test is what the next screen works
 * from.
 */
#include "backend/Server.h"
#include "framework/zngameengine/globals/ZNGEScreensTags.h"
#include "framework/zngameengine/gui/popup/ZNGEPopupManager.h"
#include "framework/zngameengine/models/ZNGETemplatesModel.h"
#include "framework/zngameengine/screens/ZNGEScreenManager.h"
#include "game/globals/KTExtraParamKey.h"
#include "game/globals/KTScreenTags.h"
#include "game/gui/KTButton.h"
#include "game/models/tutorial/LHTutorialManager.h"
#include "game/screens/common/popup/KTPopupError.h"
#include "game/screens/common/popup/KTPopupInfo.h"
#include "game/screens/common/popup/KTPopupNotEnoughCoins.h"
#include "game/screens/common/tutorial/KTTutorial.h"
#include "game/screens/packs/KTOpenPacketAnimation.h"
#include "game/screens/shops/KTInAppComponent.h"
#include "game/screens/shops/KTPackItemView.h"
#include "game/screens/shops/KTPacksModel.h"
#include "game/screens/shops/KTPacksView.h"
#include "library/nubrix/ServiceRequest.h"
#include "platform/services/desktop/SandboxStore.h"
#include "platform/text/TextField.h"
#include "platform/ui/PageIndicator.h"
#include "support/Journey.h"
#include "support/PlayedSounds.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace velkaro {

namespace {

using Tags = ZNGEScreensTags;

// Tests touch here without looking up what lies beneath: to hurry a reveal along, or to begin a
// swipe that turns the page.
constexpr Point MID_AIR{320, 400};

// Matches by the id of the item and searches again on each call. Tiles on pages that are turned
// away are found too, so whether one can be seen or touched must be asked separately.
Ref<KTPackItemView> buttonOf(Journey& game, std::string_view itemId) {
    return game.find<KTPackItemView>([&](KTPackItemView& button) { return button.item().id == itemId; });
}

// The arrangement runs while the game is prepared, before the main menu, so the screen opens on a
// player who already has those coins or packs.
void enter(Journey& game, const char* screen, const std::function<void(TestPlayer&)>& arrange = {}) {
    game.prepare(arrange);
    game.enterMainMenu();
    game.show(screen);
}

// Meant for the arrangement of a player: both marks are cleared before the save, so the game
// starts with the two shop tutorials still to come.
void forgetTutorials(TestPlayer& player) {
    currentClientData().unmarkTutorial(LHTutorialKeys::UI_PACKS);
    currentClientData().unmarkTutorial(LHTutorialKeys::UI_FIRST_PACK);
    player.save();
}

// Key and step must both match, as the tutorials follow one another and each counts its steps from
// 1. Between two tutorials there may be no view at all, which the condition takes as not yet.
void awaitStep(Journey& game, const char* key, int step) {
    game.waitFor(key + toText(step), [&] {
        const auto& tutorial = lhTutorialManager().actualTutorialView();
        return tutorial && tutorial->tutorialKey() == key && tutorial->currentStep() == step;
    });
    // Lets the step settle, because callers tap or measure the hole right after this returns.
    game.advance(0.8);
}

// Gives the very service that the game buys from, so an outcome set on it governs the next
// purchase. The cast to a reference throws std::bad_cast if another kind of store is installed.
SandboxStore& store() {
    return dynamic_cast<SandboxStore&>(deviceService<StoreService>());
}

// Follows one pack of three heroes from the tap to the return to the shop, checking the stage of
// the reveal at set times.
TEST(ShopJourney, APackIsBoughtAndItsHeroesAreRevealedOneByOne) {
    Journey game;
    enter(game, Tags::PACKS, [](TestPlayer& player) { player.setCoins(100000); });
    PlayedSounds sounds;
    const auto pack = templatesModel().getPackById("street_packet_x3");
    // The player may have heroes in reserve already. The new ones are expected behind them, so
    // with 4 before, the pack's heroes are at indices 4, 5 and 6.
    const int reserveBefore = countOf(currentClientData().pendingHeroes);

    game.tap(buttonOf(game, pack->id));
    const auto reveal = game.waitFor<KTOpenPacketAnimation>();
    EXPECT_EQ(currentSavegame().basicCoins, 100000 - pack->cost);
    EXPECT_EQ(currentClientData().achievements.getValuForKey("buy_packet_"), 1);
    const PendingHeroList reserve = currentClientData().pendingHeroes;
    ASSERT_EQ(countOf(reserve), reserveBefore + 3);
    // Takes the index within the pack, 0 to 2, and compares the hero on display with the matching
    // one in the reserve. Heroes must therefore appear in the order in which they were added.
    const auto shows = [&](int index) {
        return reveal->data()->id == reserve[reserveBefore + index]->heroTemplateID();
    };

    // At 2.6 seconds the first hero is still coming in, and at 3.6 he stands in his pose. Later
    // heroes need less time, as the 1.2 seconds after "next" show.
    game.advance(2.6);
    EXPECT_TRUE(reveal->isPlayingEnterAnimation() && shows(0));
    game.advance(1);
    EXPECT_TRUE(reveal->isPlayingStaticAnimation());
    game.tapText("next");
    game.advance(1.2);
    EXPECT_TRUE(reveal->isPlayingEnterAnimation() && shows(1));
    // One sound for each entrance so far: a count of 2 rules out both a silent entrance and a
    // doubled sound.
    EXPECT_EQ(sounds.count("fx_AparecePersonajeCarta"), 2);

    // Touches hurry through the entrance, the pose, the exit and the last entrance, and no further.
    for (int touch = 0; touch < 6; ++touch)
        game.tap(MID_AIR);
    // However long the player waits, the last hero keeps his pose until "next" is tapped.
    game.advance(7);
    EXPECT_TRUE(reveal->isPlayingStaticAnimation() && shows(2));
    game.tapText("next");
    game.tap(MID_AIR);
    EXPECT_TRUE(reveal->isPlayingExitAnimation());
    game.waitForScreen(Tags::PACKS);
    // The bought pack was consumed by its opening, so none is left to open again.
    EXPECT_TRUE(currentSavegame().packets.empty());
}

TEST(ShopJourney, APacketWhoseReplyWasLostGivesItsHeroesOnce) {
    Journey game;
    game.prepare([](TestPlayer& player) { player.givePack("street_packet_x3"); });
    // The packet already names its heroes. They are noted now because the packet will be gone from
    // the savegame when they are compared.
    const IdList heroes = currentSavegame().packets.at(0)->heroesTemplateId;
    const int reserveBefore = countOf(currentClientData().pendingHeroes);
    game.enterMainMenu();
    game.show(Tags::PACKS);
    // The call fails only after the backend has applied it: the packet is consumed there, while
    // the client hears of nothing but a failure.
    game.backend().fail("game/consumePacket", {.stage = backend::RequestStage::Applied});
    game.tap(buttonOf(game, "street_packet_x3"));
    game.waitFor("the failure", [] { return static_cast<bool>(ZNGEPopupManager::currentPopup()); });
    EXPECT_EQ(countOf(currentClientData().pendingHeroes), reserveBefore + countOf(heroes))
        << "the packet is gone from the shop, so its heroes come at once";

    // And once: the next start finds nothing left to complete.
    game.enterMainMenu();
    // Gathered after the second start, so heroes handed out twice would show as a longer reserve.
    IdList reserve;
    for (const auto& hero : currentClientData().pendingHeroes)
        reserve.push_back(hero->heroTemplateID());
    // Must stop the test on a mismatch, since the next check steps back from the end by the number
    // of heroes and a shorter list would not reach that far.
    ASSERT_EQ(countOf(reserve), reserveBefore + countOf(heroes));
    // Compares the tail in order: with 4 heroes before and 3 in the packet, elements 4 to 6 must
    // be the packet's own.
    EXPECT_EQ(IdList(reserve.end() - countOf(heroes), reserve.end()), heroes);
    EXPECT_TRUE(currentSavegame().packets.empty());
    EXPECT_EQ(game.backend().savegame()["packets"], Json::array());
}

TEST(ShopJourney, TheFirstHeroBurstsOutOfTheSealedPacketOfItsSection) {
    Journey game;
    enter(game, Tags::PACKS, [](TestPlayer& player) { player.setCoins(100000); });
    game.tap(buttonOf(game, "street_packet_x3"));
    const auto reveal = game.waitFor<KTOpenPacketAnimation>();
    // Looks the texture up anew at each call, so the same question can be asked before the
    // opening, after it and at the second hero.
    const auto packet = [&] { return game.findTexture("open_packet_street"); };
    EXPECT_TRUE(packet()) << "the packet before it opens";
    game.advance(2.6);
    EXPECT_FALSE(packet()) << "the packet once the first hero is out";
    game.advance(1);
    game.tapText("next");
    game.advance(1.2);
    ASSERT_TRUE(reveal->isPlayingEnterAnimation());
    EXPECT_FALSE(packet()) << "the packet for the second hero";
}

TEST(ShopJourney, TooFewCoinsLeadToTheStoreAndBack) {
    Journey game;
    enter(game, Tags::PACKS, [](TestPlayer& player) { player.setCoins(0); });
    // Clears the tally, so that the count below speaks of this tap alone.
    game.backend().forgetRequests();
    game.tap(buttonOf(game, "street_packet_x1"));
    const auto popup = game.waitForPopup<KTPopupNotEnoughCoins>();
    // Too few coins are noticed by the client itself, before a purchase is ever sent.
    EXPECT_EQ(game.backend().count("purchases/purchase"), 0);
    game.tap(findAllIn<KTButton>(popup).front());
    game.waitForScreen(Tags::IAPS);

    game.tap(game.find<KTInAppComponent>());
    game.waitFor("the coins", [] { return currentSavegame().basicCoins > 0; });
    game.waitForNoPopup();
    // The first tile of the store is taken to be the first template that sells coins. As the
    // player had none, the balance must equal its offer exactly.
    const auto cheapest = firstWith(templatesModel().getInApps(), &ZNGEInAppTemplate::coinType, "coins");
    EXPECT_EQ(game.backend().savegame()["coins"]["coins"], cheapest->offer);

    game.pressBack();
    game.waitForScreen(Tags::PACKS);
    // The coins now suffice, so this tap does send the purchase, and it is the server's failure
    // that is shown.
    game.backend().fail("purchases/purchase");
    game.tap(buttonOf(game, "street_packet_x1"));
    game.waitForPopup<KTPopupError>();
    EXPECT_TRUE(game.findText("call_failed_message"));
    // The price must not be taken for a purchase that failed.
    EXPECT_EQ(currentSavegame().basicCoins, cheapest->offer);
}

// Takes three endings in turn within one journey. Each must be over, with its popup closed, before
// the next outcome is set.
TEST(ShopJourney, APurchaseThatIsCancelledFailsOrOutlivesItsScreen) {
    Journey game;
    enter(game, Tags::IAPS, [](TestPlayer& player) { player.setCoins(0); });
    store().outcome = SandboxStore::Outcome::Cancel;
    game.tap(game.find<KTInAppComponent>());
    // Short enough that the store has not answered yet, so the loading popup is still up.
    game.advance(0.3);
    EXPECT_TRUE(ZNGEPopupManager::currentPopup().as<KTPopupLoading>());
    game.waitForNoPopup();
    game.advance(0.5);

    store().outcome = SandboxStore::Outcome::Fail;
    game.tap(game.find<KTInAppComponent>());
    game.waitForPopup<KTPopupError>();
    EXPECT_TRUE(game.findText("buy_error_service_message"));
    // A touch near the top edge closes the error popup.
    game.tap(Point{320, 20});
    game.waitForNoPopup();
    game.advance(0.5);

    store().outcome = SandboxStore::Outcome::Charge;
    // The store charges, but the next three attempts to report it fail. The coins can thus come
    // only from a later repeat, when the player has long left the store.
    game.backend().fail("purchases/purchaseInApp", {.code = "", .times = 3});
    game.tap(game.find<KTInAppComponent>());
    game.show(Tags::MAIN_MENU);
    game.waitForScreen(Tags::MAIN_MENU);
    EXPECT_EQ(currentSavegame().basicCoins, 0);
    game.waitFor("the coins", [] { return currentSavegame().basicCoins > 0; });
    // The late coins arrive quietly, without a popup over the main menu.
    EXPECT_FALSE(ZNGEPopupManager::currentPopup());
}

// Not as a fault, and in words that the button holds on one line.
TEST(ShopJourney, WithoutPricesTheTilesSaySo) {
    for (const char* language : {"en", "es"}) {
        Journey game({.language = language});
        game.prepare();
        game.enterMainMenu();
        // Cut off before the store screen is shown, so its tiles are built without prices from the
        // start.
        store().isReachable = false;
        game.show(Tags::IAPS);
        game.waitForScreen(Tags::IAPS);
        EXPECT_FALSE(game.findText("error"));
        const auto label = game.findText("price_unavailable").as<TextField>();
        ASSERT_TRUE(label) << language;
        // Measures the lettering itself against the box of its field; a text too wide, or wrapped
        // onto a further line, would exceed one or the other.
        EXPECT_LE(label->textBounds().width, label->width()) << language;
        EXPECT_LE(label->textBounds().height, label->height()) << language;
        // A tile without a price can still be tapped.
        EXPECT_TRUE(game.canTouch(game.find<KTInAppComponent>()));
    }
}

TEST(ShopJourney, PagesFollowTheFingerAndTheDots) {
    Journey game;
    enter(game, Tags::PACKS);
    const auto sections = templatesModel().getSectionPacksByType("packets");
    // The swipe begins on a tile on purpose: the finger goes down on a pack, yet only the page may
    // turn, with no purchase or popup.
    game.swipe(game.centerOf(buttonOf(game, "street_packet_x5")), {-300, 0});
    game.advance(1);
    EXPECT_TRUE(game.findText(sections[1]->name));
    EXPECT_FALSE(ZNGEPopupManager::currentPopup()) << "a swipe is no tap";

    const Rectangle dots = game.find<PageIndicator>()->stageBounds();
    // Just inside the right end of the indicator lies the last dot, which leads straight to the
    // last section.
    game.tap(Point{dots.right() - 5, dots.center().y});
    game.advance(1);
    EXPECT_TRUE(game.findText(sections.back()->name));
    EXPECT_TRUE(game.canTouch(buttonOf(game, "pro_packet_x1")));
    EXPECT_FALSE(isShowing(buttonOf(game, "street_packet_x1")));
}

TEST(ShopJourney, TheTutorialsLeadToAnOwnedPackOnALaterPage) {
    Journey game;
    game.prepare([](TestPlayer& player) {
        player.givePack("pro_packet_x1");
        forgetTutorials(player);
    });
    // Stops after the splash, because here the tutorial itself leads the player on into the shop.
    game.passSplash();
    awaitStep(game, LHTutorialKeys::UI_STEP, 1);
    game.tap(lhTutorialManager().actualTutorialView()->hole()->center());

    // Each of the four steps gives way to a tap on the same tile. None of these taps may buy the
    // pack, which the count of purchases at the end confirms.
    for (int step = 1; step <= 4; ++step) {
        awaitStep(game, LHTutorialKeys::UI_PACKS, step);
        game.tap(buttonOf(game, "street_packet_x1"));
    }
    // Taken while its page is still turned away; the first-pack tutorial has to bring it into
    // view.
    const auto owned = buttonOf(game, "pro_packet_x1");
    awaitStep(game, LHTutorialKeys::UI_FIRST_PACK, 1);
    // The first tap only moves the tutorial from step 1 to step 2; the pack opens on a later one.
    game.tap(owned);
    awaitStep(game, LHTutorialKeys::UI_FIRST_PACK, 2);
    EXPECT_EQ(lhTutorialManager().actualTutorialView()->hole(), owned->stageBounds());
    game.tap(MID_AIR);
    game.tap(owned);

    game.waitForScreen(KTScreenTags::OPEN_PACK);
    game.pressBack();
    game.waitForScreen(Tags::PACKS);
    EXPECT_EQ(game.backend().count("purchases/purchase"), 0);
    EXPECT_TRUE(currentSavegame().packets.empty());
    EXPECT_FALSE(lhTutorialManager().pendingTutorial(LHTutorialKeys::UI_FIRST_PACK));
    EXPECT_FALSE(lhTutorialManager().actualTutorialView());
}

// The shop may have been turned before the tutorial comes (it waits for a popup), and a swipe may begin on the pack.
TEST(ShopJourney, TheFirstPackTutorialFindsItsPackFromAnyPageAndKeepsIt) {
    Journey game;
    enter(game, Tags::PACKS, [](TestPlayer& player) { player.givePack("pro_packet_x1"); });
    const auto owned = buttonOf(game, "pro_packet_x1");
    for (int turn = 0; turn < 3; ++turn) {
        game.swipe(MID_AIR, {-400, 0});
        game.advance(1);
    }
    // Unmarked only now, so the tutorial cannot begin before the pages have been turned.
    currentClientData().unmarkTutorial(LHTutorialKeys::UI_FIRST_PACK);
    lhTutorialManager().checkTutorial(*game.find<KTPacksView>());
    awaitStep(game, LHTutorialKeys::UI_FIRST_PACK, 1);
    game.tap(owned);
    awaitStep(game, LHTutorialKeys::UI_FIRST_PACK, 2);
    game.swipe(owned, {-400, 0});
    game.advance(1);
    // Both sides are read after the swipe: had the page moved under the tutorial, the tile would
    // no longer lie in the hole.
    EXPECT_EQ(lhTutorialManager().actualTutorialView()->hole(), owned->stageBounds());
    game.tap(owned);
    game.waitForScreen(KTScreenTags::OPEN_PACK);
}

TEST(ShopJourney, AShopWithNothingToSellEndsItsTutorialsByItself) {
    Journey game;
    // The player owns a pack that the shop will not show, so the first-pack tutorial has no tile
    // to point at.
    game.prepare([](TestPlayer& player) { player.givePack("street_packet_x1"); });
    game.enterMainMenu();
    // The order matters: the second round changes the type by which the sections are looked up,
    // after which they could not be found to be filled again.
    for (const bool hasSections : {true, false}) {
        currentClientData().unmarkTutorial(LHTutorialKeys::UI_PACKS);
        currentClientData().unmarkTutorial(LHTutorialKeys::UI_FIRST_PACK);
        for (const auto& section : templatesModel().getSectionPacksByType("packets")) {
            // None of the three may become a tile: no template, a template left blank, and a pack
            // that is no packet.
            section->packs = {nullptr, make<ZNGEPackTemplate>(), templatesModel().getPackById("drinks_pack_5")};
            section->type = hasSections ? "packets" : "";
        }
        game.show(Tags::PACKS);
        game.waitFor("the tutorials' end",
                     [] { return !lhTutorialManager().pendingTutorial(LHTutorialKeys::UI_FIRST_PACK); });
        EXPECT_FALSE(lhTutorialManager().pendingTutorial(LHTutorialKeys::UI_PACKS));
        EXPECT_FALSE(game.find<KTPackItemView>());
        game.pressBack();
        game.waitForScreen(Tags::MAIN_MENU);
    }
}

TEST(ShopJourney, APackThatCannotBeOpenedLeavesThePlayerInTheShopToldWhy) {
    struct Case {
        const char* what;
        std::function<void(TestBackend&)> fail;
        const char* title;
        const char* message;
    };
    // Only the first case removes the pack on the backend, so only there may it vanish from the
    // shop. In the other three it stays, to be tried again.
    const Case cases[] = {
        {"opened on another device",
         [](TestBackend& backend) {
             backend.editSavegame([](Json& document) { document["packets"] = Json::array(); });
         },
         "call_refused_title", "call_refused_message"},
        {"without a connection", [](TestBackend& backend) { backend.stop(); }, "call_unanswered_title",
         "call_unanswered_message"},
        {"on a full disk", [](TestBackend& backend) { backend.fail("game/consumePacket", {.status = 507}); },
         "call_no_room_title", "call_no_room_here_message"},
        {"by a server that fails", [](TestBackend& backend) { backend.fail("game/consumePacket", {}); },
         "call_failed_title", "call_failed_message"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        Journey game;
        game.options().settings.set("VELKARO_EMBEDDED_BACKEND", "1");
        enter(game, Tags::PACKS, [](TestPlayer& player) { player.givePack("street_packet_x3"); });
        // Comes after the shop is on display, so the client still offers the pack when the trouble
        // begins.
        each.fail(game.backend());
        game.tap(buttonOf(game, "street_packet_x3"));
        game.waitForPopup<KTPopupError>();
        EXPECT_EQ(game.screen(), Tags::PACKS);
        EXPECT_TRUE(game.findText(each.title));
        EXPECT_TRUE(game.findText(each.message));
        // The reason must come from the failed call, not from the general message about a screen
        // that cannot be shown.
        EXPECT_FALSE(game.findText("show_screen_error_message"));
        // What the shop offers is what the backend holds.
        EXPECT_EQ(currentSavegame().packets.empty(), each.title == std::string("call_refused_title"));
        // Only one case stops the backend, but each leaves it running.
        game.backend().restart();
    }
}

TEST(ShopJourney, APurchaseShowsThatItIsUnderWayAndSaysWhyItFailed) {
    Journey game;
    enter(game, Tags::PACKS, [](TestPlayer& player) { player.setCoins(100000); });
    game.backend().hold("purchases/purchase");
    // As a tap on the pack does, without waiting for the answer.
    buttonOf(game, "street_packet_x3")
        ->dispatchEventWith(KTPacksEvent::BUY_PACK, true, templatesModel().getPackById("street_packet_x3"));
    game.advanceWithoutWaiting(5);
    // Asks for a popup that is showing, since one that merely exists would tell the player
    // nothing.
    EXPECT_TRUE(game.find<KTPopupLoading>([](KTPopupLoading& popup) { return isShowing(&popup); }));
    game.backend().release();
    game.waitForScreen(KTScreenTags::OPEN_PACK);
    EXPECT_FALSE(ZNGEPopupManager::currentPopup());

    game.show(Tags::PACKS);
    game.backend().stop();
    game.tap(buttonOf(game, "street_packet_x3"));
    game.waitForPopup<KTPopupError>();
    EXPECT_TRUE(game.findText("call_unanswered_message"));
    // The loading popup must make way for the error and not stay behind it.
    EXPECT_FALSE(game.find<KTPopupLoading>());
    game.backend().restart();
}

TEST(ShopJourney, APurchaseWhoseReplyCameTooLateShowsOnceThePlayerHasReadWhy) {
    Journey game;
    enter(game, Tags::PACKS, [](TestPlayer& player) { player.setCoins(100000); });
    const auto pack = templatesModel().getPackById("street_packet_x3");
    game.backend().hold("purchases/purchase");
    buttonOf(game, pack->id)->dispatchEventWith(KTPacksEvent::BUY_PACK, true, pack);
    // The timeout is in milliseconds and time advances in seconds. The extra second always goes
    // beyond it: 30000 gives 31.
    game.advanceWithoutWaiting(ServiceRequest::IDLE_TIMEOUT / 1000 + 1);
    game.waitForPopup<KTPopupError>();
    EXPECT_TRUE(game.findText("call_unanswered_title"));
    // The backend applies the purchase, and its reply finds nobody waiting.
    game.backend().release();
    game.waitFor("the purchase on the backend",
                 [&] { return game.backend().savegame()["coins"]["coins"] == 100000 - pack->cost; });
    // The backend has charged already, but the client must not know yet: it catches up only after
    // the popup is closed.
    EXPECT_EQ(currentSavegame().basicCoins, 100000);

    game.tap(Point{5, 5});
    game.waitFor("the charge", [&] { return currentSavegame().basicCoins == 100000 - pack->cost; });
    game.waitForScreen(Tags::PACKS);
    game.waitForNoPopup();
    EXPECT_EQ(countOf(currentSavegame().packets), 1);
    EXPECT_EQ(game.find<KTPacksView>()->model.getItemPacks(pack->id), 1);
    // The purchase was sent twice, yet there is one pack and one charge: the repeat fetches the
    // lost answer and does not buy again.
    EXPECT_EQ(game.backend().count("purchases/purchase"), 2);
    EXPECT_EQ(game.backend().savegame()["coins"]["coins"], 100000 - pack->cost);
}

TEST(ShopJourney, APacketWithNothingToRevealIsNotConsumed) {
    Journey game;
    game.prepare([](TestPlayer& player) {
        player.givePack("street_packet_x1");
        player.givePack("street_packet_x3");
        player.editSavegame([](Json& document) {
            // The first packet holds nobody who can be shown; the second has a single such hero
            // between two who cannot.
            document["packets"][0]["heroes"] = {"retired"};
            document["packets"][1]["heroes"] = {"retired", "kumo", "retired"};
        });
    });
    // Three reasons to reveal nothing: a pack that does not exist, one that the player does not
    // own, and one without a hero to show. Each ends at the splash, so each round enters the menu
    // again.
    for (const char* packId : {"unknown", "pro_packet_x1", "street_packet_x1"}) {
        game.enterMainMenu();
        screenManager().showScreen(KTScreenTags::OPEN_PACK, true, {{KTExtraParamKey::PACK_ID, packId}});
        game.waitForScreen(Tags::SPLASH);
        EXPECT_EQ(game.backend().count("game/consumePacket"), 0) << packId;
    }

    game.enterMainMenu();
    game.show(KTScreenTags::OPEN_PACK, {{KTExtraParamKey::PACK_ID, "street_packet_x3"}});
    EXPECT_EQ(game.waitFor<KTOpenPacketAnimation>()->data()->id, "kumo");
    game.advance(4);
    // After "next" the reveal is over, as the heroes around "kumo" are passed by.
    game.tapText("next");
    game.waitForScreen(Tags::MAIN_MENU);
}

} // namespace

} // namespace velkaro
