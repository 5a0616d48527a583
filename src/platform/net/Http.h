#pragma once

#include "platform/core/Callback.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velkaro {

using HttpFields = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    /// http or https.
    std::string url;
    /// With a form the request is a POST, without one a GET.
    std::optional<HttpFields> form;
    HttpFields headers;
    /// The milliseconds of silence after which the call is given up; 0 for never.
    double idleTimeout = 30000;
};

struct HttpResponse {
    enum class Outcome {
        /// The whole reply arrived, whatever its status.
        Completed,
        /// No connection, a refused certificate, a body cut short.
        Failed,
        TimedOut,
    };

    /// The header's value, whatever the case of its name.
    std::optional<std::string> header(std::string_view name) const;
    /// Completed, with a status below 400.
    bool succeeded() const { return outcome == Outcome::Completed && status < 400; }

    Outcome outcome = Outcome::Failed;
    /// 0 when none arrived.
    int status = 0;
    HttpFields headers;
    std::string body;
    /// Why it did not complete.
    std::string error;
};

/// What a call reports, always from the frame loop and never inside the request.
struct HttpHandlers {
    /// The reply has begun, with this status.
    Callback<int> onOpen;
    /// The bytes so far, and the total or 0 when that is unknown.
    Callback<double, double> onProgress;
    /// Exactly once, unless the call is cancelled.
    Callback<const HttpResponse&> onFinish;
};

/// Escapes everything but letters, digits and "-._~".
std::string percentEncoded(std::string_view text);

} // namespace velkaro
