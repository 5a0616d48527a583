#pragma once

#include "library/nubrix/services/BaseService.h"

namespace velkaro {

struct LeaderboardsRequest {
    std::optional<std::string> rankingKey;
    /// The transport sends its own version and language in place of these two.
    std::optional<std::string> version;
    std::optional<std::string> lang;
    unsigned numElems = 0;
    unsigned page = 0;
    std::optional<std::string> typeAccount;
    std::optional<std::vector<std::string>> users;
};

class Leaderboards final : public BaseService {
public:
    explicit Leaderboards(Ref<ServiceRequest> serviceRequest);

    /// Gives the ranking's rows and the user's own row, each null when the reply lacks it.
    void getRanking(const LeaderboardsRequest& params, Callback<const Json&, const Json&> successHandler,
                    Callback<> errorHandler = {});

private:
    static constexpr const char* SECTION_NAME = "leaderboards";
    static constexpr const char* RANKING_ACTION = "ranking";
};

} // namespace velkaro
