#include "library/nubrix/auth/AuthFacade.h"

#include "library/nubrix/Nubrix.h"
#include "library/nubrix/services/Accounts.h"
#include "library/nubrix/services/Users.h"

#include <nlohmann/json.hpp>

namespace velkaro {

AuthFacade::AuthFacade(Ref<Nubrix> nubrix) : _nubrix(std::move(nubrix)), _sessionStorage(SESSION_RECORD) {}

void AuthFacade::construct() {
    Object::construct();
    if (!_nubrix)
        return;
    if (const auto& token = _sessionStorage.accessToken())
        _nubrix->setAuthToken(*token);
    else
        listenForTokens();
}

void AuthFacade::login(const Ref<IAuthProvider>& provider, ResponseCallback onSuccess, ResponseCallback onError) {
    chooseAccountAndlogin(provider, "", std::move(onSuccess), std::move(onError));
}

void AuthFacade::chooseAccountAndlogin(const Ref<IAuthProvider>& provider, const std::string& chosenAccount,
                                       ResponseCallback onSuccess, ResponseCallback onError) {
    if (provider.as<AnonymousAuthProvider>())
        return _nubrix->user().registerAnonymousUser(onSuccess, onError);
    AuthOptions options = provider->generateAuthOptions();
    if (!chosenAccount.empty())
        (*options.params)["chosenAccount"] = chosenAccount;
    _nubrix->user().login(*options.params, options.authParams, onSuccess, onError);
}

void AuthFacade::linkAccount(const Ref<IAuthProvider>& provider, ResponseCallback onSuccess, ResponseCallback onError) {
    if (!hasSession())
        throw std::logic_error("UserNotAuthenticated");
    const AuthOptions options = provider->generateAuthOptions();
    _nubrix->user().login(*options.params, options.authParams, onSuccess, onError);
}

void AuthFacade::registerAccount(const Ref<IRegisterProvider>& registerProvider, Callback<> onSuccess,
                                 ResponseCallback onError) {
    if (const auto account = registerProvider.as<SimpleRegisterProvider>())
        _nubrix->accounts().registerAccount(account->username, account->email, account->password, onSuccess, onError);
    else
        onError(Response(false, ErrorCode::UNKNOWN_ERROR));
}

void AuthFacade::getUser(Callback<const UserData&> onSuccess, ErrorCallback onError) {
    if (!hasSession())
        return onError(ErrorCode::UNAUTHORIZED_USER);
    _nubrix->user().me([onSuccess](const Json& payload) { onSuccess(UserData(payload)); },
                       [onError](const Response& response) { onError(response.errorCode); });
}

void AuthFacade::logout() {
    _nubrix->user().logout();
    _sessionStorage.setAccessToken(std::nullopt);
    listenForTokens();
}

void AuthFacade::listenForTokens() {
    _nubrix->addEventListener(NubrixEvent::AUTHENTICATED, this, &AuthFacade::onAuthenticated);
}

void AuthFacade::onAuthenticated(const Event& event) {
    authenticate(event.data().as<std::string>());
}

} // namespace velkaro
