#pragma once

#include "library/nubrix/Response.h"
#include "platform/core/Object.h"
#include "platform/net/Http.h"

namespace velkaro {

class EventDispatcher;
class ServiceRequest;

/// One backend controller. A service keeps nothing for a call, so its calls may overlap.
class BaseService : public Object {
public:
    /// With an `eventDispatcher` the service announces each access token that it adopts.
    BaseService(Ref<ServiceRequest> serviceRequest, std::string controller, Weak<EventDispatcher> eventDispatcher = {});

    /// An access token in a successful reply is adopted before `handler` runs.
    virtual void makeRequest(const std::string& action, ResponseCallback handler, const Json& data = json::null(),
                             HttpFields outParams = {});

    void setDebug(bool debug) { _debug = debug; }

protected:
    static constexpr const char* ACCESS_TOKEN_KEY = "accessToken";
    static constexpr const char* SAVE = "save";
    static constexpr const char* UPDATE = "update";
    static constexpr const char* LIST = "list";
    static constexpr const char* GET = "get";
    static constexpr const char* LOGIN = "login";
    static constexpr const char* REGISTER = "register";
    static constexpr const char* CONSUME = "consume";

    /// Handlers for `makeRequest`, by what a success hands on: the response, its payload, or a payload that must be an
    /// object, where any other fails with `INVALID_JSON`.
    static ResponseCallback passResponse(ResponseCallback onSuccess, ResponseCallback onError);
    static ResponseCallback passPayload(JsonCallback onSuccess, ResponseCallback onError);
    static ResponseCallback passObject(JsonCallback onSuccess, ResponseCallback onError);
    /// Hands on the response and the whole reply, however the call ended.
    static ResponseCallback passReply(Callback<const Response&, const Json&> callback);

    ServiceRequest& serviceRequest() const { return *_serviceRequest; }
    void log(std::string_view text) const;
    virtual void checkAutenticate(const Response& response);
    virtual void autenticate(const std::string& accessToken);

private:
    bool _debug;
    Ref<ServiceRequest> _serviceRequest;
    Weak<EventDispatcher> _eventDispatcher;
    std::string _controller;
};

} // namespace velkaro
