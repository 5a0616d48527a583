#include "backend/Rewards.h"
#include "backend/Rivals.h"
#include "backend/actions/Actions.h"

#include <nlohmann/json.hpp>

namespace velkaro::backend::actions {

namespace {

// Members are never removed, so without these a savegame could grow for ever.
constexpr std::size_t MAX_CLIENT_MEMBERS = 256;
constexpr std::size_t MAX_CLIENT_BYTES = 1U << 20U;

} // namespace

Reply createSavegame(Call& call) {
    if (!call.ownSavegame())
        call.createSavegame();
    return call.document();
}

Reply getSavegame(Call& call) {
    call.savegame();
    return call.document();
}

Reply updateSavegame(Call& call) {
    Savegame& savegame = call.savegame();
    const Json& changes =
        Params(call.params.object("savegame", code::NO_SAVEGAME)).object("clientData", code::NO_SAVEGAME);
    Json& clientData = savegame.edit()["clientData"];
    clientData.update(changes);
    if (clientData.size() > MAX_CLIENT_MEMBERS || clientData.dump().size() > MAX_CLIENT_BYTES)
        throw Refusal(code::NO_SAVEGAME, "The savegame is too large");
    publishLineup(call, savegame);
    return call.document();
}

Reply consumeRewards(Call& call) {
    Savegame& savegame = call.savegame();
    for (const Json& id : call.params.list("rewards", code::NO_REWARDS)) {
        const std::optional<Prizes> prizes = savegame.takeReward(json::text(id).value_or(""));
        if (!prizes)
            throw Refusal(code::NO_REWARDS, "No such reward is pending");
        handOver(call, savegame, *prizes);
    }
    return true;
}

} // namespace velkaro::backend::actions
