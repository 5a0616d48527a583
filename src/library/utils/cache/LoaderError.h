#pragma once

#include "platform/core/Event.h"

namespace velkaro {

/// One failure of the download cache.
struct LoaderError {
    static constexpr const char* GUILTY_SERVER = "server";
    static constexpr const char* GUILTY_USER = "user";
    static constexpr const char* GUILTY_UNKNOWN = "unknown";

    /// A body that is no JSON, with what the file host's refusal or its status says about it.
    static LoaderError failedParse(std::string url, int status, std::string_view body);
    /// The server, unless the device has no network.
    static const char* blameByNetwork();

    std::string type;
    int errorID = 0;
    std::string text;
    int HTTPStatus = 0;
    std::string url;
    std::string guilty = GUILTY_UNKNOWN;
};

/// A failure in the form that analytics takes. Its data is the `LoaderError`.
class StatsLoaderErrorEvent : public Event {
public:
    static constexpr const char* LOADER_ERROR_EVENT = "StatsLoaderErrorEvent";

    explicit StatsLoaderErrorEvent(const LoaderError& error) : Event(LOADER_ERROR_EVENT, false, error) {}

    std::string errorType() const { return data().as<LoaderError>().type; }
    std::string errorMessage() const;
    /// An `ErrorSeverity`.
    std::string severity() const;
};

} // namespace velkaro
