#pragma once

#include "platform/services/GameServices.h"

namespace velkaro {

class Timer;

/// Game services without a network: anyone may sign in, and achievements and best scores are kept in a record.
class LocalGameServices : public GameServices {
public:
    bool supports(Provider provider) const override { return provider == Provider::PlayGames; }
    void initialize(Provider provider, const std::string& clientId, bool isSandbox) override;
    void setCatalog(Catalog catalog) override { _catalog = std::move(catalog); }

    bool isSignedIn() const override { return _isSignedIn; }
    void signIn() override;
    void signOut() override;

    /// A load that comes before the game knows its achievements finds none, and is answered again once it does.
    void loadAchievements(bool forceReload) override;
    void unlock(const std::string& id) override;
    void setSteps(const std::string& id, int steps) override;
    void showAchievements() override;

    void loadLeaderboards(bool forceReload) override;
    void loadTopScores(const std::string& leaderboardId) override;
    void submitScore(const std::string& leaderboardId, int score) override;
    void showLeaderboard(const std::string& leaderboardId) override;

private:
    std::vector<AchievementListing> listings() const;

    Catalog _catalog;
    Ref<Timer> _catalogWatch;
    bool _isSignedIn = false;
};

} // namespace velkaro
