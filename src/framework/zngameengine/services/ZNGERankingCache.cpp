/*
 * Serves a leaderboard page by page from rows kept by position, and asks the server for a larger
 * block when the page isn't complete there. Both getters build a request and pass it to getPage,
 * which answers from the cache, or merges the reply into it and reads the page back out. The two
 * sizes belong to the application, not to one service object.
 */
#include "framework/zngameengine/services/ZNGERankingCache.h"

#include "framework/server/ZNGENubrix.h"
#include "platform/core/ApplicationState.h"
#include "platform/core/Log.h"

#include <stdexcept>

namespace velkaro {

namespace {

struct Sizes {
    int perRequest = _ZNGERankingService::DEFAULT_ELEMENTS_PER_REQUEST;
    int perPage = _ZNGERankingService::DEFAULT_ELEMENTS_PER_PAGE;
};

} // namespace

int _ZNGERankingService::elementsPerRequest() {
    return applicationState<Sizes>().perRequest;
}

int _ZNGERankingService::elementsPerPage() {
    return applicationState<Sizes>().perPage;
}

void _ZNGERankingService::setElementsPerRequest(int count) {
    if (count <= 0)
        throw std::invalid_argument("elements per request cannot be lower or equal than 0");
    Sizes& sizes = applicationState<Sizes>();
    // The page shrinks with the request so that it never exceeds it: with pages of 10, a request
    // size of 5 makes pages of 5 too.
    sizes = {count, std::min(sizes.perPage, count)};
}

void _ZNGERankingService::setElementsPerPage(int count) {
    if (count <= 0 || count > elementsPerRequest())
        throw std::invalid_argument(
            "elements per page cannot be neither lower or equal than 0, nor greater than elementsPerRequest");
    applicationState<Sizes>().perPage = count;
}

void _ZNGERankingService::getRanking(const std::string& key, int page, PageCallback successHandler,
                                     Callback<> errorHandler, bool forceRemote) {
    getPage(getLeaderboardsRequest(key, page, std::nullopt), page, successHandler, errorHandler, forceRemote);
}

void _ZNGERankingService::getRankingFriends(const std::string& key, int page, const std::string& provider,
                                            PageCallback successHandler, Callback<> errorHandler, bool forceRemote) {
    getPage(getLeaderboardsRequest(key, page, provider), page, successHandler, errorHandler, forceRemote);
}

void _ZNGERankingService::clearCache() {
    _elementsPerPosition.clear();
    _myElement.reset();
}

LeaderboardsRequest _ZNGERankingService::getLeaderboardsRequest(const std::string& key, int page,
                                                                const std::optional<std::string>& provider) const {
    if (provider)
        throw std::logic_error("A ranking of friends is not provided");
    LeaderboardsRequest request;
    request.rankingKey = key;
    request.numElems = toUint(elementsPerRequest());
    // Finds the server's page that holds the last row of this one, rounding up. With 50 a request
    // and 10 a page, page 5 gives (50 + 49) / 50 = 1 and page 6 gives (60 + 49) / 50 = 2.
    request.page = toUint(std::max(1, (page * elementsPerPage() + elementsPerRequest() - 1) / elementsPerRequest()));
    return request;
}

ZNGERankingItemVO _ZNGERankingService::getRankingItem(const Json& row) const {
    // A row without a rank gets position 0, which lies before page 1 and so isn't shown.
    return {toUint(json::number(row, "rank").value_or(0)), json::text(row, "user").value_or(""),
            json::number(row, "points").value_or(NOT_A_NUMBER)};
}

void _ZNGERankingService::getPage(const LeaderboardsRequest& request, int page, PageCallback successHandler,
                                  Callback<> errorHandler, bool forceRemote) {
    // Only a full page counts as cached. A short last page looks the same as a gap, so it is
    // fetched again on each visit.
    if (const auto rows = cachedRows(page); !forceRemote && _myElement && countOf(rows) == elementsPerPage()) {
        log::debug("RANKING - GETTING FROM CACHE");
        return successHandler(rows, *_myElement);
    }
    log::debug("RANKING - ACCESSING SERVICE");
    // The reference keeps this service alive until the reply arrives.
    const auto onRows = [self = Ref(this), page, successHandler](const Json& rows, const Json& ownRow) {
        for (const Json& row : json::elements(rows)) {
            const ZNGERankingItemVO item = self->getRankingItem(row);
            // A row replaces the one kept for its position, while rows outside the reply stay as
            // they were.
            self->_elementsPerPosition[toInt(item.position)] = item;
        }
        self->_myElement = self->getRankingItem(ownRow);
        successHandler(self->cachedRows(page), *self->_myElement);
    };
    nubrix().leaderboards().getRanking(request, onRows, errorHandler);
}

std::vector<ZNGERankingItemVO> _ZNGERankingService::cachedRows(int page) const {
    std::vector<ZNGERankingItemVO> rows;
    // Page 2 of 10 rows takes the positions above 10, up to and including 20.
    const auto end = _elementsPerPosition.upper_bound(page * elementsPerPage());
    for (auto row = _elementsPerPosition.upper_bound((page - 1) * elementsPerPage()); row != end; ++row)
        rows.push_back(row->second);
    return rows;
}

} // namespace velkaro
