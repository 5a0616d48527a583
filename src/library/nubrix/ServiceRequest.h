#pragma once

#include "library/nubrix/Response.h"
#include "platform/core/EventDispatcher.h"
#include "platform/net/Http.h"

namespace velkaro {

class IConnectionChecker;
class RequestGenerator;
struct RequestData;

/// The one channel to the backend: it signs each call, and maps every way in which it can end to a `Response`.
class ServiceRequest : public EventDispatcher {
public:
    /// These two are a switch, not a count: a rejected reply ends twice, and an attempt that is left for the fallback
    /// address never does.
    static constexpr const char* ON_LOADING = "on_loading";
    static constexpr const char* ON_LOADING_COMPLETE = "on_loading_complete";
    static constexpr int HTTP_STATUS_OK = 200;
    /// Says that the backend's disk is full.
    static constexpr int HTTP_STATUS_INSUFFICIENT_STORAGE = 507;
    static constexpr double IDLE_TIMEOUT = 25000;

    /// `eventDispatcher` sends the `NubrixServiceRequestEvent`s.
    ServiceRequest(std::string publicKey, std::string privateKey, std::string apiURL, std::string apiVersion,
                   Weak<EventDispatcher> eventDispatcher);

    /// Used exactly as given. It does not end fallback mode.
    void setApiURL(std::string url) { _apiURL = std::move(url); }
    /// Taken for good once the base address fails without any HTTP status. Empty for none.
    void setFallbackApiURL(std::string url) { _fallbackApiURL = std::move(url); }
    void setRequestGenerator(Ref<RequestGenerator> generator) { _requestGenerator = std::move(generator); }
    void setConnectionChecker(Ref<IConnectionChecker> checker) { _connectionChecker = std::move(checker); }
    void setDebug(bool debug) { _debug = debug; }

    /// Empty without a session.
    const std::string& authToken() const { return _authToken; }
    void setAuthToken(std::string token) { _authToken = std::move(token); }
    const std::optional<std::string>& lang() const { return _lang; }
    void setLang(std::optional<std::string> lang) { _lang = std::move(lang); }
    const std::optional<std::string>& version() const { return _version; }
    void setVersion(std::optional<std::string> version) { _version = std::move(version); }

    /// Calls `action` of the controller `section`. Nothing cancels a call: `handler` runs exactly once, and before this
    /// returns when the call cannot start.
    void load(const std::string& section, const std::string& action, ResponseCallback handler,
              const Json& data = json::null(), HttpFields outParams = {});

    /// How many calls have failed so far, and why the latest did, so that what the player is told of a failure that
    /// reaches them only as a rules code is true.
    int failedCalls() const { return _failedCalls; }
    CallFailure latestFailure() const { return _latestFailure; }

protected:
    virtual std::string generateRequestURL() const;
    void log(std::string_view text) const;
    /// A body that is no JSON object reads as a reply with the error `INVALID_JSON`.
    virtual Json parseData(std::string_view text) const;
    /// One attempt.
    virtual void makeRequest(const RequestData& data, const ResponseCallback& handler);

private:
    void refuse(std::string_view reason, const char* code, const ResponseCallback& handler);
    void onTransferEnded(const RequestData& data, const HttpResponse& reply, const ResponseCallback& handler);
    void fail(const RequestData& data, const HttpResponse& reply, const ResponseCallback& handler);
    void reportError(const RequestData& data, const HttpResponse& reply, const Response& response,
                     const char* severity);
    void reportCall(const RequestData& data, std::string_view outcome);
    void answerFailure(Response& response, const ResponseCallback& handler);

    bool _debug;
    std::string _authToken;
    std::optional<std::string> _lang;
    std::optional<std::string> _version;
    std::string _fallbackApiURL;
    Ref<IConnectionChecker> _connectionChecker;
    std::string _apiVersion;
    std::string _apiURL;
    std::string _privateKey;
    std::string _publicKey;
    bool _fallbackMode = false;
    Ref<RequestGenerator> _requestGenerator;
    double _latestAttemptAt = 0;
    Weak<EventDispatcher> _eventDispatcher;
    int _failedCalls = 0;
    CallFailure _latestFailure = CallFailure::ServerFailed;
};

} // namespace velkaro
