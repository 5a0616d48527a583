#pragma once

#include "framework/zngameengine/models/vo/ZNGERankingVO.h"
#include "library/nubrix/services/Leaderboards.h"

#include <map>

namespace velkaro {

/// Pages through a leaderboard, fetching several pages at a time. It knows rows by their position alone, so clear it
/// before turning to another ranking.
class _ZNGERankingService : public Object { // NOLINT(bugprone-reserved-identifier)
public:
    static constexpr int DEFAULT_ELEMENTS_PER_REQUEST = 50;
    static constexpr int DEFAULT_ELEMENTS_PER_PAGE = 10;

    static constexpr const char* FACEBOOK_PROVIDER = "facebook";
    static constexpr const char* TWITTER_PROVIDER = "twitter";
    static constexpr const char* GOOGLE_PROVIDER = "google";

    /// Takes the page's rows, fewer at the end of the ranking, and the player's own.
    using PageCallback = Callback<const std::vector<ZNGERankingItemVO>&, const ZNGERankingItemVO&>;

    static int elementsPerRequest();
    static int elementsPerPage();
    /// These two throw for a bad value.
    static void setElementsPerRequest(int count);
    static void setElementsPerPage(int count);

    /// Pages count from 1.
    void getRanking(const std::string& key, int page, PageCallback successHandler, Callback<> errorHandler,
                    bool forceRemote = false);
    /// Throws, unless a subclass builds the request for that provider.
    void getRankingFriends(const std::string& key, int page, const std::string& provider, PageCallback successHandler,
                           Callback<> errorHandler, bool forceRemote = false);
    void clearCache();

protected:
    virtual LeaderboardsRequest getLeaderboardsRequest(const std::string& key, int page,
                                                       const std::optional<std::string>& provider) const;
    virtual ZNGERankingItemVO getRankingItem(const Json& row) const;

private:
    void getPage(const LeaderboardsRequest& request, int page, PageCallback successHandler, Callback<> errorHandler,
                 bool forceRemote);
    std::vector<ZNGERankingItemVO> cachedRows(int page) const;

    std::map<int, ZNGERankingItemVO> _elementsPerPosition;
    std::optional<ZNGERankingItemVO> _myElement;
};

} // namespace velkaro
