/*
 * Builds a player's state through the game's own models and a test backend, so that a test can ask
 * for coins, heroes or a running event in one call. Construction brings up the backend, gathers
 * the configuration, registers the models and then logs in, and a restart repeats only the last
 * two steps. Changes are made either in the backend's document or in the client's models, and
 * `save` then brings both in step. Asynchronous calls pass through `run`, which settles the
 * runtime and reduces the callbacks to one text; `require` turns a text other than `SUCCEEDED`
 * into an exception.
 */
#include "support/TestPlayer.h"

#include "framework/zngameengine/globals/ZNGEGameMode.h"
#include "framework/zngameengine/globals/ZNGEModelContainerKeys.h"
#include "framework/zngameengine/managers/ZNGENotificationManager.h"
#include "framework/zngameengine/models/ZNGEGlobalModel.h"
#include "framework/zngameengine/models/ZNGEModelContainer.h"
#include "framework/zngameengine/models/ZNGETemplatesModel.h"
#include "framework/zngameengine/models/factory/ZNGEHeroFactory.h"
#include "framework/zngameengine/services/ZNGETimingService.h"
#include "framework/zngameengine/utils/ZNGEPlatformUtils.h"
#include "game/globals/KTConstants.h"
#include "game/models/stats/KTStatsManager.h"
#include "game/models/tutorial/LHTutorialKeys.h"
#include "game/server/KTNubrix.h"
#include "library/nubrix/auth/AuthFacade.h"
#include "library/nubrix/services/Users.h"
#include "library/utils/ShareObjectStorage.h"
#include "platform/core/Date.h"
#include "support/TestGameData.h"

#include <array>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace velkaro {

namespace {

using Keys = ZNGEModelContainerKeys;

// The fallback holds a reference to the runtime's clock, which stays the same object through a
// restart of the runtime.
backend::ServerOptions onTheClockOf(TestRuntime& app, std::function<double()> time) {
    backend::ServerOptions options;
    options.clock = time ? std::move(time) : [&clock = app.clock()] { return clock.utc(); };
    return options;
}

// A machine busy with other work may keep a reply beyond the client's patience, so a call that brought nothing back is
// made again a few times.
Json hostedFile(BackendClient& client, const std::string& path) {
    constexpr int ATTEMPTS = 3;
    // Only status 0 counts as no reply. Another status ends the loop at once, and its body is
    // parsed.
    for (int attempt = 0; attempt < ATTEMPTS; ++attempt)
        if (const BackendClient::Reply reply = client.get(path); reply.status != 0)
            return Json::parse(reply.body);
    throw std::runtime_error("No reply from the test backend to " + path);
}

Json fetchConfiguration(const TestBackend& backend) {
    using Tags = ZNGEGlobalData;
    Json files;
    for (const char* key : {Tags::APP_CONFIG_GAME_TAG, Tags::APP_CONFIG_CAMPAIGN_TAG, Tags::APP_CONFIG_HEROES_TAG,
                            Tags::APP_CONFIG_GAME_VARS_TAG})
        files[key] = shippedConfiguration(key);
    // These come from the host, which gives the events their dates and ranking keys.
    BackendClient client = backend.client();
    for (const char* key :
         {Tags::APP_CONFIG_EVENTS_TAG, Tags::APP_CONFIG_RANKINGS_TAG, Tags::APP_CONFIG_DAILY_REWARDS_TAG})
        files[key] = hostedFile(client, std::string("/config/") + key + "_en.json");
    return files;
}

} // namespace

// Members are initialised in the order of their declaration, so the backend is there before files
// are fetched from it. Since the fetch happens here and not in `start`, a restart loads the same
// configuration again.
TestPlayer::TestPlayer(TestRuntime& app, bool logsIn, std::function<double()> backendTime)
    : _app(app), _backend(onTheClockOf(app, std::move(backendTime))), _configuration(fetchConfiguration(_backend)) {
    start(logsIn);
}

void TestPlayer::start(bool logsIn) {
    // A platform that a test has chosen beforehand is kept.
    if (ZNGEPlatformUtils::platform().empty())
        ZNGEPlatformUtils::setPlatform(ZNGEPlatformUtils::DESKTOP_ID);
    loadGameData(*_configuration);

    auto& registry = ZNGEModelContainer::instance();
    // A timing service that is already registered stays as it is and is not initialised a second
    // time.
    if (!registry.existModel(Keys::TIMING_SERVICE)) {
        registry.setModel(Keys::TIMING_SERVICE, make<ZNGETimingService>());
        require([](auto done, auto) { timingService().initialize(done); });
    }
    const auto facade = make<KTNubrix>(KTConstants::NUBRIX_PROYECT, TestBackend::SIGNING_KEY, _backend.url(),
                                       KTConstants::NUBRIX_VERSION);
    registry.setModel(Keys::NUBRIX, facade);
    registry.setModel(Keys::STATS_MANAGER, make<KTStatsManager>());
    registry.setModel(Keys::NOTIFICATION_MANAGER, make<ZNGENotificationManager>());
    registry.setModel(Keys::SAVEGAME_MODEL, make<KTSavegameModel>());
    registry.setModel(Keys::GAME_MANAGER, make<KTGameManager>());
    _auth = make<AuthFacade>(facade);
    // `_auth` is a weak reference, so without this call nothing here would keep the object once
    // `start` returns.
    _auth->keepUntilDisposed();

    if (logsIn && !logIn())
        throw std::runtime_error("The test player could not log in");
    // The requests of the log-in are dropped, so a test counts only those that it causes itself.
    _backend.forgetRequests();
}

// The backend and the configuration belong to the player and not to the runtime, so accounts and
// their savegames survive this.
void TestPlayer::restart(bool logsIn) {
    _app.restart();
    start(logsIn);
}

bool TestPlayer::logIn() {
    // The error is passed on as an empty text, which still differs from `SUCCEEDED` and so counts
    // as a failure.
    const auto signUp = [](auto done, auto fail) { nubrix().user().registerAnonymousUser(done, [fail] { fail(""); }); };
    if (!_auth->hasSession()) {
        if (run(signUp) != SUCCEEDED)
            return false;
        // Counts the sign-ups, and tells `editSavegame` whose document to change: 1 after the
        // first guest, 2 after a second one. A resumed session leaves it alone.
        ++_user;
    }
    // Success is reported only after the savegame has been loaded, not when the user arrives. The
    // inner lambda copies both callbacks because it may run after this one has returned.
    const auto loadSavegame = [this](auto done, auto fail) {
        _auth->getUser(
            [=](const UserData& user) { savegameModel().initFromUserData(user, done, [fail] { fail(""); }); }, fail);
    };
    return run(loadSavegame) == SUCCEEDED;
}

void TestPlayer::logOut() {
    _auth->logout();
    savegameModel().clear();
    savegameModel().setCurrentUser(std::nullopt);
}

std::string TestPlayer::run(const Operation& operation) {
    // Shared with both callbacks, so that one which fires after this method has returned still
    // writes to valid memory. The initial value remains if neither has fired once the runtime is
    // settled.
    const auto outcome = std::make_shared<std::string>(UNANSWERED);
    operation([outcome] { *outcome = SUCCEEDED; }, [outcome](const ErrorText& code) { *outcome = code; });
    _app.settle();
    return *outcome;
}

void TestPlayer::require(const Operation& operation) {
    if (const std::string outcome = run(operation); outcome != SUCCEEDED)
        throw std::runtime_error("The test player could not be prepared: " + outcome);
}

void TestPlayer::save() {
    require([](auto done, auto) { savegameModel().updateSavegame(done); });
    _backend.forgetRequests();
}

void TestPlayer::editSavegame(const std::function<void(Json&)>& edit) {
    _backend.editSavegame(edit, _user);
    save();
}

// Both amounts are replaced, so `setCoins(500)` also sets the premium coins to 0.
void TestPlayer::setCoins(int basic, int premium) {
    editSavegame([&](Json& document) { document["coins"] = {{"coins", basic}, {"premium", premium}}; });
}

void TestPlayer::setItem(const std::string& itemId, int amount) {
    editSavegame([&](Json& document) { document["items"][itemId] = amount; });
}

std::string TestPlayer::giveHero(std::string_view templateId, int level) {
    const auto hero = heroFactory().createFromTemplateWithAllPowers(templatesModel().getHeroTemplateByID(templateId),
                                                                    json::null(), 0);
    // Each evolution may raise the highest level, so they come before the level is set. The loop
    // also ends when the hero can evolve no further.
    while (hero->maxLevel() < level && hero->canEvolve())
        hero->setNumEvolutions(hero->numEvolutions() + 1);
    hero->setCurrentLevel(level);
    hero->resetHP();

    ZNGEClientDataVO& client = currentClientData();
    client.heroes.push_back(hero);
    client.setSelectedHero(hero->id(), countOf(client.selectedHeroesIds) < ZNGEGlobalData::MAX_SELECTED_HEROES);
    // The number of places never shrinks: 5 places and 6 heroes give 6, while 8 places and 6
    // heroes stay at 8. `setItem` ends in `save`, which stores the new hero as well.
    setItem(ZNGEGlobalData::SLOT_KEY, std::max(currentSavegame().slots, countOf(client.heroes)));
    return hero->id();
}

// The age may be a fraction: 1.5 puts the creation 36 hours before the present time.
std::string TestPlayer::givePendingHero(std::string_view templateId, double ageInDays) {
    const auto hero = make<ZNGEPendingHeroVO>(templatesModel().getHeroTemplateByID(templateId),
                                              timingService().getTime() - ageInDays * date::DAY);
    currentClientData().pendingHeroes.push_back(hero);
    save();
    return hero->id();
}

void TestPlayer::fillDeviceReserve(int heroes) {
    const std::array ids{"bram", "nura", "mio", "ivo", "zuri", "greta", "liv", "kumo"};
    // Works on the stored file directly, past the savegame model, which therefore does not know of
    // these heroes.
    ShareObjectStorage device("savegame.json");
    Json copy = device.getObject();
    Json& reserve = copy["clientData"]["pendingHeroes"];
    const double now = timingService().getTime();
    // Hero 0 is "bram", created now. Hero 8 is "bram" again, but 3 days and 8 milliseconds older,
    // so the two stay distinct.
    for (int hero = 0; hero < heroes; ++hero)
        reserve.push_back({{"id", ids[hero % ids.size()]}, {"creationDate", now - (hero % 5) * date::DAY - hero}});
    Json& version = copy["clientData"]["version"];
    // The file must already hold a version, since reading a missing one as a number throws.
    version = version.get<int>() + 1;
    if (!device.updateObject(copy))
        throw std::runtime_error("The reserve could not be stored on the device");
}

// The hero must already be in the squad, as the result of the lookup is used unchecked.
void TestPlayer::setStamina(std::string_view heroId, int stamina) {
    currentClientData().getHero(heroId)->setCurrentHP(stamina);
    save();
}

// The count runs on across the acts: with three chapters in each, 4 covers the first act and one
// chapter of the second. A count beyond the last chapter covers them all.
void TestPlayer::winChapters(int count) {
    const auto campaign = templatesModel().getCampaignById(KTConstants::MAIN_CAMPAIGN_ID);
    Json progress = Json::object();
    for (const auto& act : campaign->acts)
        for (const auto& chapter : act->chapters)
            if (count-- > 0)
                progress[campaign->id][act->id][chapter->id] = {{"numCompleted", 1}};
    // Replaces the whole progress, so a count of 0 erases earlier wins.
    editSavegame([&](Json& document) { document["campaign"] = progress; });
}

void TestPlayer::finishTutorials() {
    for (const char* key : LHTutorialKeys::ALL)
        currentClientData().markTutorialAsFinished(key);
    save();
}

void TestPlayer::givePack(std::string_view packId) {
    const auto pack = templatesModel().getPackById(packId);
    // Adds exactly the price to the pack's own currency: 100 coins and a price of 30 make 130, and
    // paying brings back 100.
    editSavegame([&](Json& document) {
        Json& coins = document["coins"][pack->typeCoin];
        coins = coins.get<int>() + pack->cost;
    });
    require([&](auto done, auto fail) { gameManager().purchasePacket(pack, done, fail); });
    _backend.forgetRequests();
}

Ref<ZNGEEventPVPTemplate> TestPlayer::enterEvent() {
    auto event =
        firstWith(templatesModel().getEventsPVP(), &ZNGEEventTemplate::state, ZNGEEventTemplate::STATE_STARTED);
    // The rival comes first, so if this throws, the game mode and the selected event are still the
    // former ones.
    require([&](auto done, auto fail) { gameManager().getPVPEventRival(event->id, event->ranking, done, fail); });
    globalModel().gameMode = ZNGEGameMode::EVENT_PVP;
    globalModel().setSelectedPVPEventId(event->id);
    _backend.forgetRequests();
    return event;
}

} // namespace velkaro
