#include "framework/zngameengine/managers/ZNGEGameServicesManager.h"

#include "framework/zngameengine/models/ZNGEGlobalModel.h"
#include "framework/zngameengine/models/ZNGEModelContainer.h"
#include "platform/core/Log.h"
#include "platform/runtime/FrameClock.h"

#include <algorithm>

namespace velkaro {

namespace {

using Provider = GameServices::Provider;

constexpr double SIGN_IN_DELAY = 1;

GameServices& service() {
    return deviceService<GameServices>();
}

std::vector<AchievementListing> configuredAchievements() {
    std::vector<AchievementListing> listings;
    const auto model = findRegistered<ZNGEGlobalModel>(ZNGEModelContainerKeys::GLOBAL_MODEL);
    if (!model)
        return listings;
    for (const auto& [key, definition] : model->achievements) {
        if (const auto single = definition.as<ZNGEAchievementStandard>())
            listings.push_back({single->android, single->title, single->description});
        else if (const auto ladder = definition.as<ZNGEAchievementIncremental>())
            for (const ZNGEAchievementChild& child : ladder->children)
                listings.push_back({child.android, child.title, child.description, child.numSteps});
    }
    return listings;
}

/// The service may count in steps of its own, such as percent. The game's count is the number that ends the id.
void rescale(AchievementRecord& record) {
    const int steps = toInt(parseLeadingNumber(record.id.substr(record.id.rfind('_') + 1)));
    if (record.type != AchievementRecord::Type::Stepped || steps <= 0 || record.totalSteps <= 0)
        return;
    record.currentSteps = toInt(static_cast<double>(record.currentSteps) * steps / record.totalSteps);
    record.totalSteps = steps;
}

} // namespace

ZNGEGameServicesManager::ZNGEGameServicesManager(bool isDevelopment, std::string clientId, Callback<> onInitialized)
    : _isDevelopment(isDevelopment),
      _clientId(std::move(clientId)), _callbacks{{GameServices::INITIALIZED, onInitialized}} {}

void ZNGEGameServicesManager::construct() {
    Object::construct();
    GameServices& services = service();
    if (!services.isSupported())
        return;
    using Self = ZNGEGameServicesManager;
    services.addEventListener(GameServices::SIGNED_IN, this, &Self::onSignedIn);
    services.addEventListener(GameServices::ACHIEVEMENTS_LOADED, this, &Self::onAchievementsLoaded);
    services.addEventListener(GameServices::LEADERBOARDS_LOADED, this, &Self::onLeaderboardsLoaded);
    for (const char* notice :
         {GameServices::INITIALIZED, GameServices::SIGNED_OUT, GameServices::ACHIEVEMENTS_CLOSED,
          GameServices::TOP_SCORES_LOADED, GameServices::SCORE_SUBMITTED, GameServices::LEADERBOARD_CLOSED})
        services.addEventListener(notice, this, &Self::onAnswer);
    services.addEventListener(GameServices::FAILED, this, [](Event& event) {
        log::warning("Game services: {}", event.data().find<std::string>().value_or("a request failed"));
    });

    services.setCatalog(configuredAchievements);
    if (googlePlaySupported())
        services.initialize(Provider::PlayGames, _clientId, _isDevelopment);
    else if (gameCenterSupported())
        services.initialize(Provider::GameCenter, "", false);
}

bool ZNGEGameServicesManager::isSignedIn() const {
    return service().isSupported() && service().isSignedIn();
}

bool ZNGEGameServicesManager::googlePlaySupported() const {
    return service().isSupported() && service().supports(Provider::PlayGames);
}

bool ZNGEGameServicesManager::gameCenterSupported() const {
    return service().isSupported() && service().supports(Provider::GameCenter);
}

void ZNGEGameServicesManager::signIn(Callback<> callback) {
    if (isSignedIn())
        return callback();
    _callbacks[GameServices::SIGNED_IN] = std::move(callback);
    if (service().isSupported())
        service().signIn();
}

void ZNGEGameServicesManager::signOut(Callback<> callback) {
    if (expect(GameServices::SIGNED_OUT, callback))
        service().signOut();
    else
        callback();
}

void ZNGEGameServicesManager::loadAchievements(Callback<> callback) {
    if (expect(GameServices::ACHIEVEMENTS_LOADED, std::move(callback)))
        service().loadAchievements(true);
}

void ZNGEGameServicesManager::displayAchievementsUI(Callback<> callback) {
    if (expect(GameServices::ACHIEVEMENTS_CLOSED, std::move(callback)))
        service().showAchievements();
}

void ZNGEGameServicesManager::unlockAchievement(const std::string& id) {
    if (isSignedIn())
        service().unlock(id);
}

void ZNGEGameServicesManager::setStepsAchievement(const std::string& id, int steps) {
    if (isSignedIn())
        service().setSteps(id, steps);
}

void ZNGEGameServicesManager::loadLeaderboards(Callback<> callback) {
    if (expect(GameServices::LEADERBOARDS_LOADED, std::move(callback)))
        service().loadLeaderboards(true);
}

void ZNGEGameServicesManager::loadTopScores(const std::string& leaderboardId, Callback<> callback) {
    if (expect(GameServices::TOP_SCORES_LOADED, std::move(callback)))
        service().loadTopScores(leaderboardId);
}

void ZNGEGameServicesManager::submitScore(const std::string& leaderboardId, int score, Callback<> callback) {
    if (expect(GameServices::SCORE_SUBMITTED, std::move(callback)))
        service().submitScore(leaderboardId, score);
}

void ZNGEGameServicesManager::displayLeaderboard(const std::string& leaderboardId, Callback<> callback) {
    if (expect(GameServices::LEADERBOARD_CLOSED, std::move(callback)))
        service().showLeaderboard(leaderboardId);
}

std::optional<AchievementRecord> ZNGEGameServicesManager::getAchievement(const std::string& id) const {
    const auto found = std::ranges::find(_achievements, id, &AchievementRecord::id);
    return found == _achievements.end() ? std::nullopt : std::optional(*found);
}

bool ZNGEGameServicesManager::isAchievementUnlocked(const std::string& id) const {
    const auto record = getAchievement(id);
    return record && record->isUnlocked();
}

bool ZNGEGameServicesManager::expect(const char* notice, Callback<> callback) {
    if (!isSignedIn())
        return false;
    _callbacks[notice] = std::move(callback);
    return true;
}

void ZNGEGameServicesManager::onAnswer(Event& event) {
    _callbacks[event.type()]();
}

void ZNGEGameServicesManager::onSignedIn() {
    frameClock().delayCall(this, SIGN_IN_DELAY, _callbacks[GameServices::SIGNED_IN]);
}

void ZNGEGameServicesManager::onAchievementsLoaded(Event& event) {
    _achievements = event.data().as<std::vector<AchievementRecord>>();
    std::ranges::for_each(_achievements, rescale);
    onAnswer(event);
}

void ZNGEGameServicesManager::onLeaderboardsLoaded(Event& event) {
    _leaderboards = event.data().as<std::vector<LeaderboardRecord>>();
    onAnswer(event);
}

ZNGEGameServicesManager& gameServicesManager() {
    return registered<ZNGEGameServicesManager>(ZNGEModelContainerKeys::GAME_SERVICES_MANAGER);
}

} // namespace velkaro
