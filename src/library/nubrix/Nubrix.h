#pragma once

#include "library/nubrix/NubrixEvent.h"
#include "library/nubrix/ServiceRequest.h"

namespace velkaro {

class Accounts;
class Achievements;
class Gifts;
class Issues;
class Leaderboards;
class Savegame;
class Users;

/// The client's entry to the backend: one transport, and a service for each controller, made at first use. It sends the
/// `NubrixEvent`s and the `NubrixServiceRequestEvent`s. A setting holds for the calls made after it.
class Nubrix : public EventDispatcher {
public:
    /// The game identifier, the signing key, the base address and the API version.
    Nubrix(std::string publicKey, std::string privateKey, std::string apiURL, std::string apiVersion);

    ServiceRequest& serviceRequest() const { return *_serviceRequest; }

    void setConnectionChecker(Ref<IConnectionChecker> checker) {
        _serviceRequest->setConnectionChecker(std::move(checker));
    }
    void setFallbackURL(std::string url) { _serviceRequest->setFallbackApiURL(std::move(url)); }
    void setAppVersion(std::optional<std::string> version) { _serviceRequest->setVersion(std::move(version)); }
    void setLang(std::optional<std::string> lang) { _serviceRequest->setLang(std::move(lang)); }
    /// Empty for no session.
    void setAuthToken(std::string token) { _serviceRequest->setAuthToken(std::move(token)); }
    void enableDebug() { _serviceRequest->setDebug(true); }

    Users& user();
    Savegame& savegame();
    Achievements& archievements();
    Gifts& gifts();
    Issues& issues();
    Leaderboards& leaderboards();
    Accounts& accounts();

protected:
    /// The service in `slot`, made on first use from the transport and `args`. One that announces new sessions takes
    /// `this`.
    template <class Service, class... Args> Service& service(Ref<Service>& slot, Args... args) {
        if (!slot)
            slot = make<Service>(_serviceRequest, args...);
        return *slot;
    }

private:
    Ref<ServiceRequest> _serviceRequest;
    Ref<Leaderboards> _leaderBoards;
    Ref<Users> _user;
    Ref<Savegame> _savegame;
    Ref<Achievements> _archievements;
    Ref<Gifts> _gifts;
    Ref<Issues> _issues;
    Ref<Accounts> _accounts;
};

} // namespace velkaro
