#pragma once

#include "platform/core/Event.h"

namespace velkaro {

/// The session's events, sent by the backend facade.
struct NubrixEvent {
    /// Its data is the new access token.
    static constexpr const char* AUTHENTICATED = "NubrixEvent.AUTHENTICATED";
    static constexpr const char* LOGOUT = "NubrixEvent.LOGOUT";
};

/// The statistics of the backend calls, sent by the backend facade.
struct NubrixServiceRequestEvent {
    /// Its data is a `Stats`.
    static constexpr const char* SERVICE_REQUEST_STATS = "NubrixServiceRequestEvent.ServiceRequestStat";
    /// Its data is an `ErrorStats`.
    static constexpr const char* SERVICE_REQUEST_ERROR_STATS = "NubrixServiceRequestEvent.ServiceRequestErrorStat";

    struct Stats {
        std::string serviceRequestPath;
        /// Milliseconds since the latest attempt of any call began.
        double serviceRequestTime = 0;
    };

    struct ErrorStats {
        std::string errorMessage;
        /// An `ErrorSeverity`.
        std::string severity;
    };
};

} // namespace velkaro
