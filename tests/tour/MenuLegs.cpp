/*
 * Visits the screens around the match, from the preloader to the shop and the events, and takes a
 * picture at each stop. Start, LostSaves and UnconfirmedCall prepare their own player to bring
 * about a first launch or a failure, while the other legs begin with startAsVeteran. A leg reaches
 * a state in one of three ways: by changing the player inside game.prepare, by setting the global
 * models before a screen is shown, or by calling a view directly. Steps within a leg build on each
 * other, since the squad, the clock and the selected mode carry over to later pictures.
 */
#include "backend/Database.h"
#include "framework/server/UnfinishedCalls.h"
#include "framework/zngameengine/globals/ZNGEGameMode.h"
#include "framework/zngameengine/globals/ZNGEScreensTags.h"
#include "framework/zngameengine/gui/popup/ZNGEPopupManager.h"
#include "framework/zngameengine/models/ZNGEGlobalModel.h"
#include "framework/zngameengine/models/ZNGETemplatesModel.h"
#include "framework/zngameengine/models/templates/ZNGEEventTemplate.h"
#include "framework/zngameengine/screens/ZNGEScreenManager.h"
#include "game/globals/KTConstants.h"
#include "game/globals/KTExtraParamKey.h"
#include "game/globals/KTScreenTags.h"
#include "game/gui/Pieces.h"
#include "game/screens/characters/KTCharacterSheetAbilityIcon.h"
#include "game/screens/characters/KTCharacterSheetAbilityItem.h"
#include "game/screens/characters/KTCharacterSheetView.h"
#include "game/screens/common/popup/KTPopupEventResults.h"
#include "game/screens/common/popup/KTPopupExpiredHeroes.h"
#include "game/screens/common/popup/KTPopupInfo.h"
#include "game/screens/common/popup/KTPopupLogin.h"
#include "game/screens/common/views/KTHeroListItemAdd.h"
#include "game/screens/common/views/KTHeroListItemSmall.h"
#include "game/screens/preloader/KTPreloaderPopupError.h"
#include "game/screens/team/KTTeamView.h"
#include "game/screens/team/LineupDrag.h"
#include "library/nubrix/auth/AuthFacade.h"
#include "platform/core/Date.h"
#include "platform/runtime/Runtime.h"
#include "platform/services/desktop/SandboxStore.h"
#include "platform/storage/Records.h"
#include "platform/ui/TextInput.h"
#include "support/MatchPlayer.h"
#include "tour/Tour.h"

#include <filesystem>
#include <nlohmann/json.hpp>

namespace velkaro {

namespace {

// Where a finger lands to turn a page, and how far it then moves: 320 to the left, so from x 520
// to x 200 at the same height.
constexpr Point PAGE_SWIPE_START{520, 420};
constexpr Point PAGE_SWIPE{-320, 0};

// Follows a player from a launch without a server to the login, the greeting and a return after
// days away. The server is stopped before the first launch and restarted before the second, so the
// two launches end in different popups.
TEST_P(Tour, Start) {
    game.backend().stop();
    game.launch();
    // Early enough to catch the preloader before its error popup is awaited.
    picture("preloader", 0.9);
    game.waitFor<KTPreloaderPopupError>();
    picture("no_connection");
    game.backend().restart();
    game.launch();
    game.waitForPopup<KTPopupLogin>();
    picture("login");

    // More than the popup shows the cards of.
    game.prepare([](TestPlayer& player) {
        // Nine heroes, with three of the templates given twice, so the greeting has more to tell
        // than it has room for.
        for (const char* templateId : {"liv", "mio", "wren", "greta", "bram", "zuri", "liv", "mio", "wren"})
            player.givePendingHero(templateId, 6);
    });
    game.launch();
    game.waitForScreen(KTScreenTags::SPLASH);
    // Each turn puts one popup away, so the splash is pictured with nothing in front of it.
    while (ZNGEPopupManager::currentPopup())
        popupPicture("greeting");
    picture("splash", 3);
    game.enterMainMenu();
    picture("main_menu");

    // Dividing by SECOND turns the time into seconds, here 172800. The pending heroes have to be
    // given before this absence, as it is what makes them expire.
    game.stayAway(2 * date::DAY / date::SECOND);
    game.waitFor<KTPopupExpiredHeroes>();
    popupPicture("expired_heroes");
    screenManager().showScreen(KTScreenTags::CAMPAIGN_MAIN);
    // Stops 0.31 seconds into the change of screen. The picture then adds no time of its own, as
    // any rest could let the loading view go.
    game.advanceWithoutWaiting(0.31);
    picture("loading", 0);
}

/// The notice that the main screen shows when the account was played on another device since this one saved.
void showPlayedElsewhere() {
    const auto popup = make<KTPopupInfo>();
    popup->setTitle(textOf("played_elsewhere_title"));
    popup->setMessage(textOf("played_elsewhere_message"));
    ZNGEPopupManager::addPopUp(popup);
}

// Opens the popups one after another over the main menu, without the situations that would bring
// them up in play.
TEST_P(Tour, Popups) {
    startAsVeteran();
    KTScreenView& view = *game.find<KTScreenView>();
    // Each entry pairs a picture's name with the call that opens the popup. The calls hold `view`
    // by reference, so they must run while the main menu is still the screen.
    const std::pair<const char*, std::function<void()>> popups[] = {
        {"settings", [&] { view.showSettingsPopup({}); }},
        {"confirmation", [&] { view.showConfirmationPopup({}); }},
        {"low_stamina", [&] { view.showLowHealthConfirmationPopup({}); }},
        {"events_unlocked", [&] { view.showEventsEnabledWarningPopup({}); }},
        {"error", [&] { view.showErrorPopup(); }},
        {"screen_error", [&] { view.showScreenErrorPopup(); }},
        {"retry", [&] { view.showRetryPopup({}); }},
        {"loading", [&] { view.showLoadingPopup(); }},
        {"reconnecting", [] { ZNGEPopupManager::addPopUp(make<KTPopupRecoveringConnection>()); }},
        {"buy_drinks", [&] { view.showNotEnoughEnergyDrinksPopup({}); }},
        {"buy_place", [&] { view.showNotEnoughSpacesPopup("coins", 1500, {}); }},
        {"not_enough_coins", [&] { view.showNotEnoughCoinsPopup({}); }},
        {"social_login", [&] { view.showFacebookPopup(); }},
        {"set_name", [&] { view.showSetNamePopup(); }},
        {"event_ended", [&] { view.showEventEndedPopup(templatesModel().getEvents().front(), {}); }},
        {"played_elsewhere", showPlayedElsewhere},
    };
    for (const auto& [name, open] : popups) {
        open();
        // An opener may leave no popup up, and popupPicture would then wait for one in vain. Such
        // an entry gives no picture.
        if (ZNGEPopupManager::currentPopup())
            popupPicture(name);
    }
}

// Two ways to lose saved data: first the session's records are gone at launch, then the savegame
// can be read but not written.
TEST_P(Tour, LostSaves) {
    game.prepare();
    game.enterMainMenu();
    // The session is stored in two copies. Both have to go, as the game could restore the login
    // from the one left.
    for (const char* copy : {"", SessionStorage::SECOND_COPY})
        std::filesystem::remove(runtime().records().pathOf(std::string(AuthFacade::SESSION_RECORD) + copy));
    game.launch();
    game.waitForPopup<KTPopupLogin>();
    picture("login_lost");

    // A new player, as the first half left the game at the login.
    game.prepare();
    // A folder where a record's next version is drafted cannot be opened for writing.
    for (const char* name : {"savegame.json", "lastSyncsavegame.json"}) {
        const auto path = runtime().records().pathOf(name);
        // A folder takes the very name of the draft, so for savegame.json it is called
        // .savegame.json.new. It is made after the preparation, whose own saves must still
        // succeed, and before the launch that is to fail.
        std::filesystem::create_directory(path.parent_path() / ("." + path.filename().string() + ".new"));
    }
    game.launch();
    game.waitFor("the word that saves fail", [&] { return static_cast<bool>(game.findText("saves_refused_message")); });
    picture("saves_refused");
}

// Leaves a call open on the device and makes the server forget its replies, so that the next
// launch cannot learn how the call ended.
TEST_P(Tour, UnconfirmedCall) {
    game.prepare([](TestPlayer& player) {
        UnfinishedCalls::open("consumePacket p9", currentSavegame().id, UnfinishedCalls::GAME, "consumePacket", {});
        // The update on conflict makes the outcome the same whether or not the row exists: replies
        // up to 100 count as forgotten.
        backend::Database(player.backend().dataFolder())
            .execute("INSERT INTO reply_books VALUES (1, 0, 100) ON CONFLICT DO UPDATE SET forgotten_up_to = 100");
    });
    game.launch();
    game.waitFor("the word that a call is not confirmed",
                 [&] { return static_cast<bool>(game.findText("unconfirmed_calls_message")); });
    picture("unconfirmed_calls");
}

// Searches the client data of the moment, so it also serves inside a preparation, before the game
// has reached a screen.
Ref<ZNGEHeroVO> heroOf(const char* templateId) {
    return currentClientData().getHeroByTemplateId(templateId);
}

/// From the lineup, as the sheet does not replace itself.
void showSheetOf(Journey& game, const char* templateId) {
    game.show(ZNGEScreensTags::TEAM);
    game.show(KTScreenTags::CHARACTER_SHEET, {{KTExtraParamKey::SELECTED_HERO_ID_KEY, heroOf(templateId)->id()}});
}

// The longest leg, in three parts. A veteran's squad is dragged, trained, sold and evolved, then a
// new preparation fills the bench and the reserve, and a last one empties the reserve. The
// chapter's boost comes at the end, as it changes the look of the team and the sheet.
TEST_P(Tour, Squad) {
    startAsVeteran([](TestPlayer& player) {
        // Power levels to spend.
        for (const Ref<ZNGEPowerVO>& power : heroOf("valen")->powers())
            power->setLevel(0);
        player.save();
    });
    game.show(ZNGEScreensTags::TEAM);
    picture("team");
    auto& team = *game.find<KTTeamView>();
    // Measured before the press, while the tile still lies on the bench, so the same point serves
    // to bring the hero back.
    const Point benchTile = game.centerOf(
        game.find<KTHeroListItemSmall>([](auto& item) { return item.hero() && item.hero()->templateID() == "liv"; }));
    game.press(benchTile);
    game.advance(0.2);
    // A little off the centre of the place in the lineup, as a finger would be, and held there for
    // the picture.
    game.moveTo(LineupDrag::centerOf(1) + Point{10, 30});
    picture("drag", 0.3);
    // The hero is let go where it was picked up, so the drag ends on the bench and not in the
    // lineup.
    game.moveTo(benchTile);
    game.release();
    game.advance(1);
    // Called on the view directly, so that the animation can be caught after 0.15 seconds without
    // a drink being spent by a tap.
    team.animateEnergyBtn(heroOf("ines")->id());
    picture("drink", 0.15);
    team.showHeroRepeatedError(heroOf("liv")->name());
    picture("alert", 0.5);
    game.advance(2);
    game.tap(game.find<KTHeroListItemAdd>());
    popupPicture("buy_place");

    game.show(KTScreenTags::TEAM_RESERVE);
    picture("reserve");

    showSheetOf(game, "ines");
    for (const int page : {KTCharacterSheetView::PROPERTIES_PAGE, KTCharacterSheetView::POWERS_PAGE}) {
        game.find<KTCharacterSheetView>()->scrollToPage(page);
        picture("hero_sheet");
    }
    // The loop ended on the powers page, and the buttons tapped next are on this one.
    game.find<KTCharacterSheetView>()->scrollToPage(KTCharacterSheetView::PROPERTIES_PAGE);
    game.advance(1);
    game.tapText("train");
    picture("trained", 0.4);
    game.tapText("drinks");
    picture("rested", 0.3);
    game.tapText("sell");
    popupPicture("sell");
    game.find<KTCharacterSheetView>()->showNotEnoughEnergyDrinksPopup({});
    popupPicture("buy_drinks");

    // This hero's powers were set to level 0 in the preparation, which leaves levels to choose
    // here.
    showSheetOf(game, "valen");
    picture("points");
    game.tap(game.find<KTCharacterSheetAbilityItem>()->firstLevelIcon());
    picture("level_chosen", 0.5);
    game.tapText("upgrate_power_label");
    // Two pictures of one animation, the second 1.5 seconds after the first.
    picture("power_rising", 0.3);
    picture("power_risen", 1.5);

    // Another hero of this template waits in the reserve from startAsVeteran, which is what the
    // evolution needs.
    showSheetOf(game, "liv");
    game.find<KTCharacterSheetView>()->scrollToPage(KTCharacterSheetView::PROPERTIES_PAGE);
    picture("duplicate");
    game.tapText("evolve");
    picture("evolving", 0.4);
    picture("evolved", 2);

    game.prepare([](TestPlayer& player) {
        // One of them can do nothing for its squad's hero, who has no more levels either, nor stamina.
        const Ref<ZNGEHeroVO> bram = heroOf("bram");
        // At the limit of both evolutions and level, and without stamina below, so the sheet shows
        // a hero with nothing left to gain.
        bram->setNumEvolutions(bram->maxEvolutions());
        bram->setCurrentLevel(bram->maxLevel());
        player.save();
        player.setStamina(bram->id(), 0);
        for (const char* id : {"bram", "nura", "mio", "ivo", "zuri", "greta"})
            player.givePendingHero(id, 1);
        // Five more heroes lengthen the bench past the width of the screen. Only the first pair
        // names its type, and the others take theirs from it.
        for (const auto& [id, level] : {std::pair{"nura", 7}, {"mio", 3}, {"ivo", 11}, {"greta", 5}, {"kumo", 2}})
            player.giveHero(id, level);
    });
    game.enterMainMenu();
    game.show(ZNGEScreensTags::TEAM);
    picture("long_bench");
    // Starts 200 below the middle of the lineup, so that the bench is moved and not the lineup.
    game.swipe(Point{500, LineupDrag::middleLine() + 200}, Point{-400, 0}, 0.3);
    picture("long_bench_end", 2);
    showSheetOf(game, "bram");
    game.find<KTCharacterSheetView>()->scrollToPage(KTCharacterSheetView::PROPERTIES_PAGE);
    picture("exhausted");
    game.show(KTScreenTags::TEAM_RESERVE);
    picture("full_reserve");
    // One swipe does not reach the end of a full reserve. Three of them move the finger 1800 in
    // all.
    for (int swipes = 0; swipes < 3; ++swipes)
        game.swipe(Point{320, 850}, Point{0, -600}, 0.2);
    picture("full_reserve_end", 2);
    // Five days, or 432000 seconds, spent with the reserve screen open, so that its heroes expire
    // in view.
    game.stayAway(5 * date::DAY / date::SECOND);
    picture("expired", 2);

    game.prepare([](TestPlayer&) {
        currentClientData().pendingHeroes.clear();
        // The list was changed in memory only, and has to reach the savegame before the main menu
        // is entered.
        gameManager().updateSavegame({}, {}, false);
    });
    game.enterMainMenu();
    game.show(KTScreenTags::TEAM_RESERVE);
    picture("empty_reserve");

    // A chapter that boosts two of the lineup.
    globalModel().gameMode = ZNGEGameMode::CAMPAIGN;
    // Mode, campaign, act and chapter are all set before the team screen is shown, as it takes the
    // boosts from the selected chapter.
    globalModel().setSelectedCampaignID(KTConstants::MAIN_CAMPAIGN_ID, true);
    globalModel().setSelectedActID(KTConstants::TUTORIAL_ACT_ID, true);
    globalModel().setSelectedChapterID(KTConstants::TUTORIAL_1_CHAPTER_ID, true);
    // Written into the loaded template itself, with a boost of 1.5 for each of the two heroes.
    templatesModel().getChapterById(KTConstants::TUTORIAL_1_CHAPTER_ID)->poweredHeroes = {
        {.hero = "ines", .powered = 1.5}, {.hero = "zuri", .powered = 1.5}};
    game.show(ZNGEScreensTags::TEAM);
    picture("powered");
    showSheetOf(game, "ines");
    picture("powered_sheet");
}

// Pages through the packs, opens one, and shows the store first without prices and then with them.
TEST_P(Tour, Shop) {
    startAsVeteran();
    game.show(ZNGEScreensTags::PACKS);
    // The count is taken once, before the first swipe. Three packs would give three pictures, each
    // followed by a swipe.
    for (std::size_t pages = templatesModel().getSectionPacksByType("packets").size(); pages > 0; --pages) {
        picture("packs");
        game.swipe(PAGE_SWIPE_START, PAGE_SWIPE);
    }
    game.show(KTScreenTags::OPEN_PACK, {{KTExtraParamKey::PACK_ID, "street_packet_x3"}});
    // The three waits add up, so the pack is seen at 0, 1 and 3.8 seconds.
    picture("pack_sealed", 0);
    picture("pack_opening", 1);
    picture("pack_opened", 2.8);
    // The cast to a reference throws if the device's store is not the sandbox one, so the leg
    // cannot go on with a store it has no hold on.
    auto& store = dynamic_cast<SandboxStore&>(deviceService<StoreService>());
    store.isReachable = false;
    game.show(ZNGEScreensTags::IAPS);
    picture("store_without_prices");
    store.isReachable = true;
    // The store screen is left and entered again, as the prices are asked for when it opens.
    game.show(ZNGEScreensTags::MAIN_MENU);
    game.show(ZNGEScreensTags::IAPS);
    picture("store");
}

// Goes from the event's screens through a match to the final reward. The clock is moved past the
// event's end only at the close, as the steps before need the event to be running.
TEST_P(Tour, Events) {
    startAsVeteran([](TestPlayer& player) { player.enterEvent(); });
    game.show(KTScreenTags::EVENTS_MAIN);
    picture("events", 2);
    game.swipe(PAGE_SWIPE_START, PAGE_SWIPE);
    picture("events", 2);
    // The screen's tag serves as the picture's name too.
    for (const char* tag : {KTScreenTags::PVP_EVENT, KTScreenTags::RANKING, KTScreenTags::EVENT_REWARDS}) {
        game.show(tag, {{KTExtraParamKey::EVENT, templatesModel().getEvents().front()}});
        picture(tag, 2);
    }
    // The free new rivals are used up, and the next one has a price.
    game.show(KTScreenTags::PVP_EVENT, {{KTExtraParamKey::EVENT, templatesModel().getEvents().front()}});
    for (int refresh = 0; refresh < 3; ++refresh) {
        game.tapText("new_rival");
        game.advance(1);
    }
    picture("paid_rival", 2);
    game.show(KTScreenTags::RANKING, {{KTExtraParamKey::EVENT, templatesModel().getEvents().front()}});
    game.advance(2);
    game.swipe(Point{320, 700}, Point{0, -360}, 0.3);
    picture("ranking_scrolled", 2);

    {
        // No story event ships: this one is made for the picture, and must not outlive this run of the game.
        const auto story = make<ZNGEEventCampaignTemplate>();
        story->id = "harbour_legends";
        // The name is not in the game's texts, so it is chosen here by the language of the leg.
        story->name = GetParam().language == "es" ? "Leyendas del Puerto" : "Harbour Legends";
        globalModel().gameMode = ZNGEGameMode::EVENT;
        game.show(KTScreenTags::CAMPAIGN_EVENT, {{KTExtraParamKey::EVENT, story}});
    }
    picture("story_event", 2);

    // The story event above left the mode at EVENT, and it has to be right before the match is
    // started.
    globalModel().gameMode = ZNGEGameMode::EVENT_PVP;
    game.show(KTScreenTags::PVP_EVENT, {{KTExtraParamKey::EVENT, templatesModel().getEvents().front()}});
    game.tapText("play_game");
    acceptWarning();
    game.waitForScreen(KTScreenTags::BATTLE_PREVIOUS);
    picture("pre_match", 2);
    game.tapText("start");
    acceptWarning();
    // Two separate helpers work on the same match: the goals go into the game's own record, so
    // they are still there when the second one plays on.
    MatchPlayer(game).record().userGoals = 9;
    MatchPlayer(game).playToEnd();
    game.waitForScreen(KTScreenTags::RESULT_MATCH);
    picture("victory", 4);

    // An hour past the end, so the event is over beyond doubt. The results popup comes up on the
    // way in, so the splash has to be passed again.
    game.clock().setUtc(templatesModel().getEvents().front()->endDate + date::HOUR);
    game.passSplash();
    game.waitForPopup<KTPopupEventResults>();
    picture("final_reward");
}

// Screens that the other legs do not stop at, each shown directly by its tag.
TEST_P(Tour, Sidelines) {
    startAsVeteran();
    for (const char* tag :
         {ZNGEScreensTags::LOGIN, ZNGEScreensTags::REGISTER, KTScreenTags::DIVISIONS, KTScreenTags::VERSUS,
          KTScreenTags::VERSUS_FRIENDLY, KTScreenTags::RIVAL, KTScreenTags::TEST}) {
        game.show(tag);
        picture(tag);
    }
    // The loop ended on another screen, so the login is opened again for a refused attempt.
    game.show(ZNGEScreensTags::LOGIN);
    game.findNamed<TextInput>("username")->setText("nobody@example.org");
    game.findNamed<TextInput>("password")->setText("a wrong guess");
    game.tapText("SUBMIT");
    picture("login_refused");
}

} // namespace

} // namespace velkaro
