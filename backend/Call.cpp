/*
 * Gives an action its caller and that caller's savegame, which is loaded when first needed and
 * kept until the call ends. The token is looked up once, on construction, but an unknown one is
 * refused only when `user` is asked. `dice` and `document` need a savegame opened or created
 * beforehand, and `finish` writes it back.
 */
#include "backend/Call.h"

#include "backend/Rewards.h"

#include <nlohmann/json.hpp>

namespace velkaro::backend {

Call::Call(World& shared, const Envelope& envelope, Time time, const Groundwork& groundwork)
    : world(shared), catalog(shared.catalog), params(*envelope.params), now(time), groundwork(groundwork),
      _envelope(envelope), _user(shared.users.findByToken(envelope.accessToken)) {}

UserId Call::user() const {
    if (_user)
        return *_user;
    if (_envelope.accessToken.empty())
        throw notLoggedIn();
    throw Refusal(code::INVALID_ACCESS_TOKEN, "Invalid access token");
}

Savegame& Call::savegame() {
    const std::string ownId = Savegame::idOf(user());
    if (params.text("savegameId", code::NO_SAVEGAME_ID) != ownId || !ownSavegame())
        throw Refusal(code::INVALID_SAVEGAME_ID, "Invalid savegame id");
    return _savegame.value();
}

Savegame* Call::ownSavegame() {
    if (!_savegame) {
        _savegame = Savegame::load(world.database, user(), &world.savegames);
        if (_savegame)
            _foundRevision = _savegame->revision();
    }
    return _savegame ? &*_savegame : nullptr;
}

void Call::createSavegame() {
    _savegame = Savegame::create(user(), catalog);
    _foundRevision = -1;
}

Dice& Call::dice() {
    // Seeded at the first roll and then kept, so later rolls continue one sequence even if the
    // revision moves on.
    if (!_dice)
        _dice.emplace(world.seed, Savegame::idOf(user()) + " at " + std::to_string(_savegame.value().revision()));
    return *_dice;
}

std::shared_ptr<const Json> Call::document() {
    rewardEndedEvents(*this, _savegame.value());
    // Storing comes before the snapshot, which would otherwise show an outdated revision.
    finish();
    _answeredWithSavegame = true;
    return _savegame.value().snapshot();
}

std::optional<int> Call::finish() {
    if (!_savegame)
        return std::nullopt;
    _savegame->store(world.database);
    // Found at 7 and still at 7 after storing means unchanged, so no revision is given.
    if (_savegame->revision() == _foundRevision)
        return std::nullopt;
    return _savegame->revision();
}

} // namespace velkaro::backend
