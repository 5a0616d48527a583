#pragma once

#include "library/nubrix/auth/IAuthFacade.h"
#include "library/nubrix/auth/SessionStorage.h"

namespace velkaro {

class Event;
class Nubrix;

/// Resumes the stored session. Without one, and after `logout`, it stores every token that the backend issues; while it
/// has a resumed one, a new token is stored only through `authenticate`.
class AuthFacade : public Object, public IAuthFacade {
public:
    static constexpr const char* SESSION_RECORD = "SessionStorage.session";

    explicit AuthFacade(Ref<Nubrix> nubrix);

    void login(const Ref<IAuthProvider>& provider, ResponseCallback onSuccess, ResponseCallback onError = {}) override;
    void chooseAccountAndlogin(const Ref<IAuthProvider>& provider, const std::string& chosenAccount,
                               ResponseCallback onSuccess, ResponseCallback onError = {}) override;
    void linkAccount(const Ref<IAuthProvider>& provider, ResponseCallback onSuccess,
                     ResponseCallback onError = {}) override;
    void registerAccount(const Ref<IRegisterProvider>& registerProvider, Callback<> onSuccess,
                         ResponseCallback onError) override;
    void getUser(Callback<const UserData&> onSuccess, ErrorCallback onError = {}) override;
    bool hasSession() const override { return _sessionStorage.hasSession(); }
    bool hasLostSession() const override { return _sessionStorage.isLost(); }
    void logout() override;
    void authenticate(const std::string& accessToken) override { _sessionStorage.setAccessToken(accessToken); }

protected:
    void construct() override;

    Ref<Nubrix> _nubrix;
    SessionStorage _sessionStorage;

private:
    void listenForTokens();
    void onAuthenticated(const Event& event);
};

} // namespace velkaro
