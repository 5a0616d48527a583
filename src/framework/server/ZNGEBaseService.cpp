/*
 * Adds the request id to a call's parameters; an empty id leaves them unchanged.
 */
#include "framework/server/ZNGEBaseService.h"

#include <nlohmann/json.hpp>

namespace velkaro {

Json ZNGEBaseService::withRequestId(Json params, const std::string& requestId) {
    if (!requestId.empty())
        params["requestId"] = requestId;
    return params;
}

} // namespace velkaro
