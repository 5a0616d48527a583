/*
 * Gets an access token from the device's social login service. An open session that has a token
 * answers a login at once; otherwise a SessionOpening object listens to the service, closes or
 * opens sessions as needed, and ends in one of the two callbacks. Every failure reaches the caller
 * as the same code.
 */
#include "framework/zngameengine/managers/ZNGEFacebookManager.h"

#include "framework/zngameengine/models/ZNGEModelContainer.h"
#include "platform/services/SocialLoginService.h"

namespace velkaro {

namespace {

SocialLoginService& service() {
    return deviceService<SocialLoginService>();
}

/// Follows the session's notices until one login has succeeded or failed.
class SessionOpening final : public Object {
public:
    SessionOpening(std::vector<std::string> permissions, Callback<std::string> onToken, Callback<> onFailure)
        : _permissions(std::move(permissions)), _onToken(std::move(onToken)), _onFailure(std::move(onFailure)) {}

private:
    void construct() override {
        Object::construct();
        // login() drops the reference it gets from make(), so the object has to keep itself alive
        // until onOpened() or fail() disposes of it.
        keepUntilDisposed();
        using Service = SocialLoginService;
        // The listeners are in place before a session is closed or opened, so that no notice is
        // missed.
        service().addEventListener(Service::OPENED, this, &SessionOpening::onOpened);
        for (const char* notice : {Service::CLOSED, Service::OPEN_FAILED})
            service().addEventListener(notice, this, &SessionOpening::onClosed);
        for (const char* notice : {Service::OPEN_CANCELLED, Service::DISABLED, Service::CLOSE_FAILED})
            service().addEventListener(notice, this, &SessionOpening::fail);

        // A session that is open here has no token, and must close before a new one can open.
        if (service().isSessionOpen())
            service().closeSession();
        else
            open(true);
    }

    void open(bool usesDeviceAccount) {
        ++_requests;
        service().openSession(_permissions, true, usesDeviceAccount);
    }

    void onOpened(Event& event) {
        const auto carried = event.data().find<std::string>();
        const auto token = carried ? carried : service().accessToken();
        if (!token)
            return fail();
        dispose();
        _onToken(*token);
    }

    // Serves both as the retry and as the step after closing an old session. If the first request,
    // with the device account, fails, the count is 1 and a second goes out without it; at 2 the
    // login fails. After closing an old session the count is still 0, so both requests go out
    // without the device account.
    void onClosed() {
        if (_requests < MAX_REQUESTS)
            open(false);
        else
            fail();
    }

    void fail() {
        dispose();
        _onFailure();
    }

    static constexpr int MAX_REQUESTS = 2;

    std::vector<std::string> _permissions;
    Callback<std::string> _onToken;
    Callback<> _onFailure;
    int _requests = 0;
};

} // namespace

void ZNGEFacebookManager::construct() {
    Object::construct();
    // Tested once; without support login() fails immediately and logout() does nothing.
    _initialized = service().isSupported();
    if (_initialized)
        service().initialize(_applicationId);
}

void ZNGEFacebookManager::login(Callback<std::string> onSuccessCallback,
                                Callback<ErrorText, std::string> onErrorCallback) {
    const auto fail = [onErrorCallback] { onErrorCallback(ERROR, ""); };
    if (!_initialized)
        return fail();
    // A token alone is not enough: without an open session a new one is requested.
    if (const auto token = service().accessToken(); token && service().isSessionOpen())
        return onSuccessCallback(*token);
    make<SessionOpening>(_facebookPermissions, onSuccessCallback, fail);
}

void ZNGEFacebookManager::logout() {
    if (_initialized && service().isSessionOpen())
        service().closeSession();
}

ZNGEFacebookManager& facebookManager() {
    return registered<ZNGEFacebookManager>(ZNGEModelContainerKeys::FACEBOOK_MANAGER);
}

} // namespace velkaro
