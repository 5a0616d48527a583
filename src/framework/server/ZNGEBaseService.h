#pragma once

#include "library/nubrix/services/BaseService.h"

namespace velkaro {

/// A controller of the game's own. Its failures reach the caller as the backend's code, untranslated.
class ZNGEBaseService : public BaseService {
public:
    using BaseService::BaseService;

protected:
    static ResponseCallback passCode(ErrorCallback onError) {
        return [onError](const Response& response) { onError(response.errorCode); };
    }

    /// The parameters of a call, with the request id by which the backend recognises its repeat, when there is one.
    static Json withRequestId(Json params, const std::string& requestId);

    /// A handler for a call whose reply is not read.
    static ResponseCallback passOutcome(Callback<> onSuccess, ErrorCallback onError) {
        return passResponse(onSuccess, passCode(onError));
    }
};

} // namespace velkaro
