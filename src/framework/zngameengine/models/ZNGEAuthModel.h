#pragma once

#include "library/nubrix/auth/IAuthFacade.h"

namespace velkaro {

/// Logs the player in and out. A login is complete once the user's savegame has been loaded.
class ZNGEAuthModel : public Object {
public:
    /// Takes the error code and the message. A failure that has no code of the backend's comes as `UNKNOWN_ERROR`.
    using FailureCallback = Callback<ErrorText, std::string>;

    /// Resumes the stored session. One that the backend no longer knows is ended, and counts as none.
    void checkLogin(Callback<> onLogged, Callback<> onNotLogged, FailureCallback onError);
    /// Whether the last check found no usable login where one had been saved: its records were damaged or lost, or the
    /// backend no longer knows it. The player is told, and it lasts until a login succeeds.
    bool hasLostLogin() const { return _hasLostLogin; }
    void login(const Ref<IAuthProvider>& provider, Callback<> onSuccess, FailureCallback onError);
    /// Repeats a login that was refused as a duplicate, naming which of the `AuthProviders` keeps its account.
    void chooseAccountAndlogin(const Ref<IAuthProvider>& provider, const std::string& chosenAccount,
                               Callback<> onSuccess, FailureCallback onError);
    /// No login follows.
    void registerAccount(const Ref<IRegisterProvider>& provider, Callback<> onSuccess, FailureCallback onError);
    void logout();

protected:
    IAuthFacade& authFacade();
    virtual void initSaveGameModel(const UserData& user, Callback<> onSuccess, FailureCallback onError);
    virtual void onAuthenticate();

private:
    void completeLogin(Callback<> onSuccess, FailureCallback onError);

    Ref<IAuthFacade> _authFacade;
    bool _hasLostLogin = false;
};

ZNGEAuthModel& authModel();

} // namespace velkaro
