#pragma once

#include "platform/services/GameServices.h"

namespace velkaro {

/// The platform's game services. A request made while signed out does nothing, and neither it nor a failed one calls
/// back. Each request replaces the callback of the last one of its kind.
class ZNGEGameServicesManager : public Object {
public:
    /// `onInitialized` never runs on a device without game services.
    ZNGEGameServicesManager(bool isDevelopment, std::string clientId, Callback<> onInitialized);

    bool isSignedIn() const;
    bool googlePlaySupported() const;
    bool gameCenterSupported() const;
    /// These two call back at once when there is nothing to do.
    void signIn(Callback<> callback = {});
    void signOut(Callback<> callback = {});

    void loadAchievements(Callback<> callback = {});
    void displayAchievementsUI(Callback<> callback = {});
    void unlockAchievement(const std::string& id);
    void setStepsAchievement(const std::string& id, int steps);

    void loadLeaderboards(Callback<> callback = {});
    void loadTopScores(const std::string& leaderboardId, Callback<> callback = {});
    void submitScore(const std::string& leaderboardId, int score, Callback<> callback = {});
    void displayLeaderboard(const std::string& leaderboardId, Callback<> callback = {});

    // These answer from the last load, which unlocking and setting steps do not change.
    const std::vector<AchievementRecord>& achievements() const { return _achievements; }
    const std::vector<LeaderboardRecord>& leaderboards() const { return _leaderboards; }
    std::optional<AchievementRecord> getAchievement(const std::string& id) const;
    bool isAchievementUnlocked(const std::string& id) const;

protected:
    void construct() override;

private:
    /// Keeps `callback` for that notice. False while signed out.
    bool expect(const char* notice, Callback<> callback);
    void onAnswer(Event& event);
    void onSignedIn();
    void onAchievementsLoaded(Event& event);
    void onLeaderboardsLoaded(Event& event);

    bool _isDevelopment;
    std::string _clientId;
    /// By the notice that each waits for.
    std::map<std::string, Callback<>> _callbacks;
    std::vector<AchievementRecord> _achievements;
    std::vector<LeaderboardRecord> _leaderboards;
};

ZNGEGameServicesManager& gameServicesManager();

} // namespace velkaro
