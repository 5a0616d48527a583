/*
 * Connects the reserve's view to the game's rules. Events from the rows and the sell-all button
 * arrive here with the player or the list of heroes, and become calls to the game manager; sales
 * ask for confirmation first. The view is locked while a call runs, so each way out of one has to
 * unlock it: moveOnWith() and onSold() on success, failure() or offerPlaceFor() otherwise. After a
 * change refresh() rebuilds the model from the savegame before the view redraws, and only then is
 * it tested for being empty.
 */
#include "game/screens/reserve/KTTeamReserveController.h"

#include "framework/zngameengine/globals/ZNGEScreensTags.h"
#include "framework/zngameengine/managers/ZNGEAchievementsManager.h"
#include "framework/zngameengine/managers/ZNGEGameManager.h"
#include "framework/zngameengine/models/stats/ZNGEStatsManager.h"
#include "framework/zngameengine/screens/ZNGEScreenManager.h"
#include "game/globals/KTExtraParamKey.h"
#include "game/globals/KTScreenTags.h"
#include "game/gui/Pieces.h"
#include "game/models/tutorial/LHTutorialManager.h"
#include "game/screens/reserve/KTTeamReserveEvent.h"

namespace velkaro {

namespace {

constexpr int COMMON_TIER = 1;
constexpr int TOP_TIER = 3;

// The event's data must be a reserve player, as it is for the add, train and sell events but not
// for SELL_ALL.
std::string pendingHeroIdOf(const Event& event) {
    return event.data().as<Ref<KTReservePlayer>>()->pendingHeroId();
}

} // namespace

KTTeamReserveController::KTTeamReserveController() {
    tag = KTScreenTags::TEAM_RESERVE;
    hasFooter = false;
}

void KTTeamReserveController::initializeViewEvents() {
    using Events = KTTeamReserveEvent;
    view().addEventListener(Events::ADD_TO_TEMPLATE, this,
                            [this](Event& event) { addToSquad(pendingHeroIdOf(event)); });
    view().addEventListener(Events::TRAIN_HERO, this, [this](Event& event) { train(pendingHeroIdOf(event)); });
    // The id is captured now, because the answer to the popup comes only after this event has been
    // handled.
    view().addEventListener(Events::SELL, this, [this](Event& event) {
        confirmSale("message_sell_reserve_player", [this, id = pendingHeroIdOf(event)] { sell(id); });
    });
    view().addEventListener(Events::SELL_ALL, this, [this](Event& event) {
        confirmSale("message_sell_all_reserve_player",
                    [this, heroes = event.data().as<PendingHeroList>()] { sellAll(heroes); });
    });
    view().addEventListener(Events::GO_TO_PACKS, this, [] { screenManager().showScreen(ZNGEScreensTags::PACKS); });
    KTScreenController::initializeViewEvents();
}

void KTTeamReserveController::initializeModels(Callback<> onSuccess, Callback<>) {
    // The model is filled before the view gets it, since the view reads the players both to list
    // the assets to load and to build its rows.
    _model->update();
    view().model = _model;
    onSuccess();
}

void KTTeamReserveController::initialize(const Ref<Sprite>& container, Callback<> onSuccess, Callback<> onError) {
    const auto onEntered = [this, onSuccess] {
        // The tutorial is checked only once the screen has been entered and the caller told so.
        onSuccess();
        lhTutorialManager().checkTutorial(view());
    };
    KTScreenController::initialize(container, onEntered, onError);
}

void KTTeamReserveController::finalize(Callback<> onSuccess, Callback<> onError) {
    // Removes the countdowns that the model's update() set in the timing service.
    _model->clear();
    KTScreenController::finalize(std::move(onSuccess), std::move(onError));
}

void KTTeamReserveController::updateOnActivateCallback(Callback<> onSuccess, Callback<>) {
    // Without a view there is nothing to redraw, and success is reported all the same.
    if (hasView())
        refresh();
    onSuccess();
}

void KTTeamReserveController::refresh() {
    _model->update();
    view().update();
}

// Makes the error callback for a call that is about to start. The mark is taken when the callback
// is made, so that only calls which fail after it can explain the error. The title key decides for
// both texts: without it both are empty, and the message key is not used.
ErrorCallback KTTeamReserveController::failure(const char* titleKey, const char* messageKey) {
    // What the rules refuse before any call says so in these texts; a call that failed says why where it can.
    return guard([this, titleKey, messageKey, failedCalls = KTCallFailure::mark()](const ErrorText& code) {
        // Another device sold or changed the heroes meanwhile: the list shows the reserve as it now is, and the game
        // tells the player.
        if (code == ZNGEGameManager::PLAYED_ELSEWHERE_ERROR)
            return onSold();
        view().unlockScreenView();
        // Any code but SERVICE_ERROR is a refusal by the rules, so no failed call is looked up for
        // it.
        const bool isRefusedHere = code != ZNGEGameManager::SERVICE_ERROR;
        showCallFailure(isRefusedHere ? std::nullopt : KTCallFailure::since(failedCalls),
                        titleKey ? textOf(titleKey) : "", titleKey ? textOf(messageKey) : "");
    });
}

// Recruiting and evolving

void KTTeamReserveController::addToSquad(const std::string& pendingHeroId) {
    // A hero of the common tier leads to the team screen, and one of any other tier to the
    // character sheet.
    const ZNGEGameManager::HeroCallback show =
        guard([this](const Ref<ZNGEHeroVO>& hero) { moveOnWith(*hero, hero->tierNum() != COMMON_TIER); });
    const auto onAdded = [show](const Ref<ZNGEHeroVO>& hero) {
        // Tiers 2 and 3 each have an achievement, whose id ends in the tier's number. A tier above
        // 3 unlocks none but still gets its sheet.
        if (hero->tierNum() > COMMON_TIER && hero->tierNum() <= TOP_TIER)
            achievementsManager().unlockAchievement(ZNGEAchievementsManager::GET_HERO_ID + toText(hero->tierNum()));
        show(hero);
    };
    const auto onFailed = [this, pendingHeroId](const ErrorText& code) {
        // A lack of room is not treated as an error: it becomes an offer to buy more places.
        code == ZNGEGameManager::NOT_ENOUGH_RESOURCES_ERROR ? offerPlaceFor(pendingHeroId) : failure()(code);
    };
    view().lockScreenView();
    gameManager().addHeroToTemplate(pendingHeroId, onAdded, guard(onFailed));
}

void KTTeamReserveController::offerPlaceFor(const std::string& pendingHeroId) {
    // addToSquad() locked the view, and the popups below need the player's answer.
    view().unlockScreenView();
    const auto pack = gameManager().getCurrentSlotPack();
    if (!pack)
        return view().showErrorPopup();
    // After the purchase the same hero is tried again from the start. That locks the view anew,
    // and leads back to this offer if there is still no room.
    const auto onBought = [this, pendingHeroId] {
        refresh();
        addToSquad(pendingHeroId);
    };
    view().showNotEnoughSpacesPopup(pack->typeCoin, pack->cost, guard([this, onBought] { buySpace(onBought); }));
}

void KTTeamReserveController::train(const std::string& pendingHeroId) {
    view().lockScreenView();
    gameManager().upgradeHeroFromEvolveCard(
        pendingHeroId, guard([this](const Ref<ZNGEHeroVO>& hero) { moveOnWith(*hero, true); }), failure());
}

void KTTeamReserveController::moveOnWith(const ZNGEHeroVO& hero, bool showsSheet) {
    view().unlockScreenView();
    refresh();
    // Tested after refresh(), so that the hero who has just left no longer counts. An empty
    // reserve is taken out of the history, and going back from the next screen does not end there.
    if (_model->reservePlayers().empty())
        screenManager().removeScreenHistoryByTag(KTScreenTags::TEAM_RESERVE);
    if (showsSheet)
        screenManager().showScreen(KTScreenTags::CHARACTER_SHEET, true,
                                   {{KTExtraParamKey::SELECTED_HERO_ID_KEY, hero.id()}});
    else
        screenManager().showScreen(ZNGEScreensTags::TEAM, false);
}

// Selling

void KTTeamReserveController::confirmSale(const char* messageKey, Callback<> sell) {
    // A refusal leaves all as it was. The lock is set only on acceptance, so the sale passed in
    // must end in a callback that unlocks the view, as onSold() and failure() do.
    const auto onAnswer = [this, sell](bool accepted) {
        if (!accepted)
            return;
        view().lockScreenView();
        sell();
    };
    view().showConfirmationPopup(guard(onAnswer), textOf("title_sell_reserve_player"), textOf(messageKey));
}

void KTTeamReserveController::sell(const std::string& pendingHeroId) {
    gameManager().sellPendingHero(pendingHeroId, guard(&KTTeamReserveController::onSold),
                                  failure("cannot_sell_hero_title", "cannot_sell_hero_message"));
}

void KTTeamReserveController::sellAll(const PendingHeroList& heroes) {
    // The rules manager reports a single sale itself, but not these.
    const auto report = [heroes, then = Callback<>(guard(&KTTeamReserveController::onSold))] {
        for (const auto& hero : heroes)
            statsManager().receiveSoftCoin(make<KTReservePlayer>(hero)->costValue(),
                                           ZNGEStatsManager::REASON_SELL_HERO + (":" + hero->heroTemplateID()));
        // Runs after the reports, as it rebuilds the model and may leave the screen.
        then();
    };
    gameManager().sellAllPendingHeroesAllowed(report,
                                              failure("cannot_sell_all_hero_title", "cannot_sell_all_hero_message"));
}

// Also serves as the answer to a hero changed elsewhere, where this device has sold nothing. It
// leaves the screen when no hero remains.
void KTTeamReserveController::onSold() {
    view().unlockScreenView();
    refresh();
    if (_model->reservePlayers().empty())
        screenManager().back();
}

} // namespace velkaro
