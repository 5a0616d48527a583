/*
 * Turns account actions into named requests to the "users" service. Each call names an operation,
 * wraps the caller's two callbacks with a pass helper that matches the success callback's
 * signature, and hands both to makeRequest, with a JSON body where there is data to send. The
 * simple forms only build that body and go through login or registerUser. Logging out is the
 * exception: it changes the token held by the shared ServiceRequest and sends nothing.
 */
#include "library/nubrix/services/Users.h"

#include "library/nubrix/ServiceRequest.h"
#include "platform/runtime/Runtime.h"

#include <nlohmann/json.hpp>

namespace velkaro {

Users::Users(Ref<ServiceRequest> serviceRequest, Weak<EventDispatcher> eventDispatcher)
    : BaseService(std::move(serviceRequest), "users", std::move(eventDispatcher)) {}

void Users::me(JsonCallback onSuccess, ResponseCallback onError) {
    makeRequest(ME, passObject(onSuccess, onError));
}

// Uses the same operation as me(), but with a "device" object in the body. The language is read
// from the runtime at the time of the call, so a later change of language is not sent until this
// is called again.
void Users::registerDeviceToken(const std::string& platform, const std::string& model, const std::string& token,
                                Callback<> onSuccess, Callback<> onError) {
    const Json device = {
        {"platform", platform}, {"model", model}, {"token", token}, {"lang", runtime().device().language}};
    makeRequest(ME, passResponse(onSuccess, onError), {{"device", device}});
}

void Users::login(const Json& params, HttpFields providerParams, ResponseCallback onSuccess, ResponseCallback onError) {
    makeRequest(LOGIN, passResponse(onSuccess, onError), params, std::move(providerParams));
}

void Users::simpleLogin(const std::string& email, const std::string& password, ResponseCallback onSuccess,
                        ResponseCallback onError) {
    login({{"password", password}, {"email", email}}, {}, onSuccess, onError);
}

void Users::simpleRegister(const std::string& username, const std::string& email, const std::string& password,
                           Callback<> onSuccess, ResponseCallback onError) {
    registerUser({{"username", username}, {"email", email}, {"password", password}}, onSuccess, onError);
}

void Users::registerUser(const Json& params, Callback<> onSuccess, ResponseCallback onError) {
    makeRequest(REGISTER, passResponse(onSuccess, onError), params);
}

void Users::registerAnonymousUser(ResponseCallback onSuccess, ResponseCallback onError) {
    makeRequest(LOGIN_ANONNYMOUS, passResponse(onSuccess, onError));
}

// The token belongs to the ServiceRequest passed in at construction, so whatever else shares that
// object loses it too.
void Users::logout() {
    serviceRequest().setAuthToken({});
}

void Users::setDisplayName(const std::string& displayName, JsonCallback onSuccess, ResponseCallback onError) {
    makeRequest(SET_DISPLAY_NAME, passPayload(onSuccess, onError), {{"displayName", displayName}});
}

} // namespace velkaro
