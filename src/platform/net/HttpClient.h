#pragma once

#include "platform/core/Object.h"
#include "platform/net/Http.h"

#include <vector>

namespace velkaro {

class HttpCall;

/// HTTP and HTTPS, with redirects, verified certificates and any number of calls in flight.
class HttpClient {
public:
    HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;
    ~HttpClient();

    /// The call is cancelled, silently, when `owner` ends or the returned object is disposed. One that must finish
    /// whatever the player does has no owner.
    Ref<Object> send(Owner owner, const HttpRequest& request, HttpHandlers handlers);

    /// Moves the transfers on and runs their handlers.
    void poll();
    /// Blocks until a transfer may move on, for at most `milliseconds`.
    void wait(double milliseconds);
    bool isBusy() const { return !_calls.empty(); }
    void cancelAll();

private:
    void* _multi;
    std::vector<Ref<HttpCall>> _calls;
};

} // namespace velkaro
