#pragma once

#include "platform/core/Callback.h"
#include "platform/core/Object.h"

namespace velkaro {

/// Obtains the social network's access token, which the backend takes for a login.
class ZNGEFacebookManager : public Object {
public:
    /// The code of every failure; its message is empty.
    static constexpr const char* ERROR = "ERROR";

    explicit ZNGEFacebookManager(std::string applicationId,
                                 std::vector<std::string> permissions = {"public_profile", "email"})
        : _applicationId(std::move(applicationId)), _facebookPermissions(std::move(permissions)) {}

    /// Gives the token, or a code and a message.
    void login(Callback<std::string> onSuccessCallback, Callback<ErrorText, std::string> onErrorCallback);
    void logout();

protected:
    void construct() override;

private:
    std::string _applicationId;
    std::vector<std::string> _facebookPermissions;
    bool _initialized = false;
};

ZNGEFacebookManager& facebookManager();

} // namespace velkaro
