#pragma once

#include "library/nubrix/Response.h"
#include "library/nubrix/auth/AuthProviders.h"
#include "library/nubrix/auth/UserData.h"

namespace velkaro {

/// Accounts and the stored session. A failure leaves the session as it was.
class IAuthFacade {
public:
    virtual void login(const Ref<IAuthProvider>& provider, ResponseCallback onSuccess,
                       ResponseCallback onError = {}) = 0;
    /// Repeats a login that was refused as a duplicate, naming which of the `AuthProviders` keeps its account.
    virtual void chooseAccountAndlogin(const Ref<IAuthProvider>& provider, const std::string& chosenAccount,
                                       ResponseCallback onSuccess, ResponseCallback onError = {}) = 0;
    /// Throws without a session.
    virtual void linkAccount(const Ref<IAuthProvider>& provider, ResponseCallback onSuccess,
                             ResponseCallback onError = {}) = 0;
    virtual void registerAccount(const Ref<IRegisterProvider>& registerProvider, Callback<> onSuccess,
                                 ResponseCallback onError) = 0;
    /// Fails with the error code; without a session that is `UNAUTHORIZED_USER`, at once.
    virtual void getUser(Callback<const UserData&> onSuccess, ErrorCallback onError = {}) = 0;
    virtual bool hasSession() const = 0;
    /// Whether a session had been stored that could not be read back.
    virtual bool hasLostSession() const = 0;
    virtual void logout() = 0;
    /// Stores the token for the next run. The calls of this run go on with the one that they have.
    virtual void authenticate(const std::string& accessToken) = 0;

protected:
    ~IAuthFacade() = default;
};

} // namespace velkaro
