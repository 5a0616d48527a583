/*
 * Account calls against the backend: reading the user, logging in, registering and naming the
 * player. Results come back through callbacks, and the type of onSuccess tells how much of the
 * answer a caller gets: JSON, the response, or just the fact of success. The simple forms are
 * shorthands for login and registerUser.
 */
#pragma once

#include "library/nubrix/services/BaseService.h"

namespace velkaro {

class Users : public BaseService {
public:
    Users(Ref<ServiceRequest> serviceRequest, Weak<EventDispatcher> eventDispatcher);

    /// Gives the user record that `UserData` reads.
    void me(JsonCallback onSuccess, ResponseCallback onError = {});
    // Here onError takes no argument and has no default, so a caller must pass one and does not
    // learn from it why the call failed.
    void registerDeviceToken(const std::string& platform, const std::string& model, const std::string& token,
                             Callback<> onSuccess, Callback<> onError);

    /// `providerParams` travel beside the signed body.
    void login(const Json& params, HttpFields providerParams, ResponseCallback onSuccess,
               ResponseCallback onError = {});
    void simpleLogin(const std::string& email, const std::string& password, ResponseCallback onSuccess,
                     ResponseCallback onError = {});
    void simpleRegister(const std::string& username, const std::string& email, const std::string& password,
                        Callback<> onSuccess, ResponseCallback onError = {});
    // Success carries no data, unlike registerAnonymousUser, which hands over the response.
    void registerUser(const Json& params, Callback<> onSuccess, ResponseCallback onError = {});
    void registerAnonymousUser(ResponseCallback onSuccess, ResponseCallback onError = {});
    /// Forgets the access token, without a call or an event.
    void logout();

    void setDisplayName(const std::string& displayName, JsonCallback onSuccess, ResponseCallback onError = {});

private:
    static constexpr const char* ME = "me";
    static constexpr const char* LOGIN_ANONNYMOUS = "newAnonymousUser";
    static constexpr const char* SET_DISPLAY_NAME = "setDisplayName";
};

} // namespace velkaro
