#pragma once

#include "platform/services/DeviceService.h"

#include <functional>

namespace velkaro {

/// An achievement as the game publishes it.
struct AchievementListing {
    std::string id;
    std::string name;
    std::string description;
    /// 0 for one that is earned at one stroke.
    int totalSteps = 0;
};

/// How far the player is with an achievement.
struct AchievementRecord {
    enum class Type { Standard, Stepped };
    enum class State { Unlocked, Revealed };

    bool isUnlocked() const { return state == State::Unlocked; }

    std::string id;
    Type type = Type::Standard;
    State state = State::Revealed;
    int currentSteps = 0;
    int totalSteps = 0;
};

struct LeaderboardRecord {
    std::string id;
    int bestScore = 0;
};

/// The device's achievements and leaderboards, and its own screens for both.
class GameServices : public DeviceService {
public:
    enum class Provider { PlayGames, GameCenter };
    /// Empty until the game knows its achievements.
    using Catalog = std::function<std::vector<AchievementListing>()>;

    static constexpr const char* INITIALIZED = "initialized";
    static constexpr const char* SIGNED_IN = "signedIn";
    static constexpr const char* SIGNED_OUT = "signedOut";
    /// The data of these three is a vector of the records.
    static constexpr const char* ACHIEVEMENTS_LOADED = "achievementsLoaded";
    static constexpr const char* LEADERBOARDS_LOADED = "leaderboardsLoaded";
    static constexpr const char* TOP_SCORES_LOADED = "topScoresLoaded";
    static constexpr const char* SCORE_SUBMITTED = "scoreSubmitted";
    static constexpr const char* ACHIEVEMENTS_CLOSED = "achievementsClosed";
    static constexpr const char* LEADERBOARD_CLOSED = "leaderboardClosed";
    /// Its data says which request, and why.
    static constexpr const char* FAILED = "failed";

    static Ref<GameServices> makeDefault();

    virtual bool supports(Provider provider) const = 0;
    virtual void initialize(Provider provider, const std::string& clientId, bool isSandbox) = 0;
    /// For a service that has no console in which the achievements were entered.
    virtual void setCatalog(Catalog /*catalog*/) {}

    virtual bool isSignedIn() const = 0;
    virtual void signIn() = 0;
    virtual void signOut() = 0;

    virtual void loadAchievements(bool forceReload) = 0;
    virtual void unlock(const std::string& id) = 0;
    virtual void setSteps(const std::string& id, int steps) = 0;
    virtual void showAchievements() = 0;

    virtual void loadLeaderboards(bool forceReload) = 0;
    virtual void loadTopScores(const std::string& leaderboardId) = 0;
    virtual void submitScore(const std::string& leaderboardId, int score) = 0;
    virtual void showLeaderboard(const std::string& leaderboardId) = 0;
};

} // namespace velkaro
