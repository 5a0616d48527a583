#pragma once

#include "framework/extensions/GameAnalyticsExtension.h"

namespace velkaro {

/// Keeps the run's one `GameAnalyticsExtension`, however often the start-up is retried.
class ZNGEGameAnalyticsManager {
public:
    using Names = const std::vector<std::string>&;

    static ZNGEGameAnalyticsManager& instance();

    /// Only the first call reads its arguments. An empty list is not declared.
    Ref<GameAnalyticsExtension> init(const std::string& secretKey, const std::string& gameKey, Names customDimensions01,
                                     Names customDimensions02, Names customDimensions03,
                                     Names availableResourceCurrencies, Names availableResourceItemTypes);

private:
    Ref<GameAnalyticsExtension> _extension;
};

} // namespace velkaro
