#include "library/nubrix/services/BaseService.h"

#include "library/nubrix/NubrixEvent.h"
#include "library/nubrix/ServiceRequest.h"
#include "platform/core/Log.h"
#include "platform/runtime/Runtime.h"

namespace velkaro {

BaseService::BaseService(Ref<ServiceRequest> serviceRequest, std::string controller,
                         Weak<EventDispatcher> eventDispatcher)
    : _debug(runtime().device().isDebugger), _serviceRequest(std::move(serviceRequest)),
      _eventDispatcher(std::move(eventDispatcher)), _controller(std::move(controller)) {}

void BaseService::makeRequest(const std::string& action, ResponseCallback handler, const Json& data,
                              HttpFields outParams) {
    const auto onResponse = [self = Ref(this), handler](const Response& response) {
        self->checkAutenticate(response);
        handler(response);
    };
    _serviceRequest->load(_controller, action, onResponse, data, std::move(outParams));
}

ResponseCallback BaseService::passResponse(ResponseCallback onSuccess, ResponseCallback onError) {
    return [onSuccess, onError](const Response& response) { (response.success ? onSuccess : onError)(response); };
}

ResponseCallback BaseService::passPayload(JsonCallback onSuccess, ResponseCallback onError) {
    return passResponse([onSuccess](const Response& response) { onSuccess(response.payload()); }, std::move(onError));
}

ResponseCallback BaseService::passObject(JsonCallback onSuccess, ResponseCallback onError) {
    const auto onPayload = [onSuccess, onError](const Json& payload) {
        if (json::isObject(payload))
            onSuccess(payload);
        else
            onError(Response::unreadable());
    };
    return passPayload(onPayload, std::move(onError));
}

ResponseCallback BaseService::passReply(Callback<const Response&, const Json&> callback) {
    return [callback](const Response& response) { callback(response, *response.rawData); };
}

void BaseService::log(std::string_view text) const {
    if (_debug)
        log::debug("{} {}", className(), text);
}

void BaseService::checkAutenticate(const Response& response) {
    const auto token = json::text(response.payload(), ACCESS_TOKEN_KEY);
    if (response.success && token && !token->empty())
        autenticate(*token);
}

void BaseService::autenticate(const std::string& accessToken) {
    _serviceRequest->setAuthToken(accessToken);
    if (_eventDispatcher)
        _eventDispatcher->dispatchEventWith(NubrixEvent::AUTHENTICATED, false, accessToken);
}

} // namespace velkaro
