/*
 * Builds the one transport and hands out the services that call through it. Each accessor makes
 * its service on the first call and returns that same object afterwards, so a token or language
 * set on the transport reaches them all.
 */
#include "library/nubrix/Nubrix.h"

#include "library/nubrix/services/Accounts.h"
#include "library/nubrix/services/Achievements.h"
#include "library/nubrix/services/Gifts.h"
#include "library/nubrix/services/Issues.h"
#include "library/nubrix/services/Leaderboards.h"
#include "library/nubrix/services/Savegame.h"
#include "library/nubrix/services/Users.h"

namespace velkaro {

// The transport holds `this` weakly, so facade and transport do not keep each other alive.
Nubrix::Nubrix(std::string publicKey, std::string privateKey, std::string apiURL, std::string apiVersion)
    : _serviceRequest(make<ServiceRequest>(std::move(publicKey), std::move(privateKey), std::move(apiURL),
                                           std::move(apiVersion), this)) {}

Users& Nubrix::user() {
    return service(_user, this);
}

Savegame& Nubrix::savegame() {
    return service(_savegame);
}

Achievements& Nubrix::archievements() {
    return service(_archievements);
}

Gifts& Nubrix::gifts() {
    return service(_gifts);
}

Issues& Nubrix::issues() {
    return service(_issues);
}

Leaderboards& Nubrix::leaderboards() {
    return service(_leaderBoards);
}

Accounts& Nubrix::accounts() {
    return service(_accounts, this);
}

} // namespace velkaro
