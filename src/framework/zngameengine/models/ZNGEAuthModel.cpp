/*
 * Turns the outcome of a login into a loaded savegame or an error. Both ways of logging in end in
 * completeLogin, which runs checkLogin: that fetches the user, loads the savegame through
 * initSaveGameModel, tells the statistics in onAuthenticate and only then reports success. The
 * flag for a lost login is set when a saved login turns out unusable and is cleared once a
 * savegame has loaded. Callbacks hold a Ref to the model, so it outlives the requests under way.
 */
#include "framework/zngameengine/models/ZNGEAuthModel.h"

#include "framework/server/ZNGENubrix.h"
#include "framework/zngameengine/managers/ZNGEFacebookManager.h"
#include "framework/zngameengine/models/ZNGEModelContainer.h"
#include "framework/zngameengine/models/ZNGESavegameModel.h"
#include "framework/zngameengine/models/stats/ZNGEStatsManager.h"
#include "library/nubrix/auth/AuthFacade.h"
#include "platform/core/Log.h"

namespace velkaro {

namespace {

ResponseCallback passRefusal(ZNGEAuthModel::FailureCallback onError) {
    return [onError](const Response& response) { onError(response.errorCode, response.errorMessage); };
}

// For steps whose failure callback takes no arguments: the code is fixed now, and the error is
// reported when the returned callback runs.
Callback<> failWith(const ErrorText& code, const ZNGEAuthModel::FailureCallback& onError) {
    return [code, onError] { passRefusal(onError)(Response(false, code)); };
}

// A missing manager or an exception from it must not stop logout, which still has to end the
// backend session and clear the savegame.
void closeSocialSession() {
    try {
        if (const auto social = findRegistered<ZNGEFacebookManager>(ZNGEModelContainerKeys::FACEBOOK_MANAGER))
            social->logout();
    } catch (const std::exception& error) {
        log::debug("The social session stays open: {}", error.what());
    }
}

} // namespace

// Calls back in one of three ways: logged in with the savegame loaded, no usable login, or an
// error that leaves the session in place.
void ZNGEAuthModel::checkLogin(Callback<> onLogged, Callback<> onNotLogged, FailureCallback onError) {
    if (!authFacade().hasSession()) {
        // A logout empties the device's savegame, so one that is still there belonged to a login that is gone.
        _hasLostLogin = authFacade().hasLostSession() || savegameModel().hasLocalCopy();
        if (_hasLostLogin)
            log::warning("The login saved on this device cannot be used");
        return onNotLogged();
    }
    const auto onUser = [self = Ref(this), onLogged, onError](const UserData& user) {
        const auto onLoaded = [self, onLogged] {
            self->_hasLostLogin = false;
            onLogged();
        };
        self->initSaveGameModel(user, onLoaded, onError);
    };
    const auto onFailure = [self = Ref(this), onNotLogged, onError](const ErrorText& code) {
        // Only a rejected token means that the login is gone. Other failures say nothing about it,
        // so the session is kept and the error passed on.
        if (code != ErrorCode::INVALID_ACCESS_TOKEN)
            return failWith(code, onError)();
        log::warning("The backend no longer knows the login saved on this device");
        // Ends the session but, unlike logout, does not clear the savegame model.
        self->authFacade().logout();
        self->_hasLostLogin = true;
        onNotLogged();
    };
    authFacade().getUser(onUser, onFailure);
}

void ZNGEAuthModel::login(const Ref<IAuthProvider>& provider, Callback<> onSuccess, FailureCallback onError) {
    authFacade().login(
        provider, [self = Ref(this), onSuccess, onError] { self->completeLogin(onSuccess, onError); },
        passRefusal(onError));
}

void ZNGEAuthModel::chooseAccountAndlogin(const Ref<IAuthProvider>& provider, const std::string& chosenAccount,
                                          Callback<> onSuccess, FailureCallback onError) {
    // An anonymous login has no choice of account to make, so `chosenAccount` is dropped.
    if (provider.as<AnonymousAuthProvider>())
        return login(provider, onSuccess, onError);
    const auto onAccepted = [self = Ref(this), onSuccess, onError](const Response& response) {
        // The token is copied out of the response now, because the callback runs later, once the
        // savegame has loaded. If the answer carries one, the session gets it before success is
        // reported.
        const auto keepSession = [self, onSuccess, token = json::text(response.payload(), "accessToken")] {
            if (token)
                self->authFacade().authenticate(*token);
            onSuccess();
        };
        self->completeLogin(keepSession, onError);
    };
    authFacade().chooseAccountAndlogin(provider, chosenAccount, onAccepted, passRefusal(onError));
}

void ZNGEAuthModel::registerAccount(const Ref<IRegisterProvider>& provider, Callback<> onSuccess,
                                    FailureCallback onError) {
    authFacade().registerAccount(provider, std::move(onSuccess), passRefusal(std::move(onError)));
}

void ZNGEAuthModel::logout() {
    ZNGESavegameModel& model = savegameModel();
    // The user has to be looked at first, as the lines below remove it and with it the knowledge
    // that a social session exists.
    if (model.currentUser() && model.currentUser()->hasAuthProvider(AuthProviders::FACEBOOK))
        closeSocialSession();
    authFacade().logout();
    model.clear();
    model.setCurrentUser(std::nullopt);
}

// The facade is created at the first use and then kept, so later calls share the same session
// object.
IAuthFacade& ZNGEAuthModel::authFacade() {
    if (!_authFacade)
        _authFacade = make<AuthFacade>(&nubrix());
    return *_authFacade;
}

void ZNGEAuthModel::initSaveGameModel(const UserData& user, Callback<> onSuccess, FailureCallback onError) {
    const auto onLoaded = [self = Ref(this), onSuccess] {
        // Runs after the load because the statistics are given the current savegame, and before
        // onSuccess so that they know the user by then.
        self->onAuthenticate();
        onSuccess();
    };
    savegameModel().initFromUserData(user, onLoaded, failWith(ErrorCode::UNKNOWN_ERROR, onError));
}

void ZNGEAuthModel::onAuthenticate() {
    if (const auto stats = findRegistered<ZNGEStatsManager>(ZNGEModelContainerKeys::STATS_MANAGER))
        stats->registerUserAuthenticated(savegameModel().currentSaveGame);
    else
        log::debug("Stats Manager no está dado de alta en la aplicación");
}

// Right after an accepted login, finding no usable session is a failure, so the "not logged"
// outcome of checkLogin is reported as UNKNOWN_ERROR.
void ZNGEAuthModel::completeLogin(Callback<> onSuccess, FailureCallback onError) {
    checkLogin(std::move(onSuccess), failWith(ErrorCode::UNKNOWN_ERROR, onError), onError);
}

ZNGEAuthModel& authModel() {
    return registered<ZNGEAuthModel>(ZNGEModelContainerKeys::AUTH_MODEL);
}

} // namespace velkaro
