#include "backend/Rewards.h"
#include "backend/Rivals.h"
#include "backend/actions/Actions.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

namespace velkaro::backend::actions {

namespace {

// Members are never removed, so without these a savegame could grow for ever.
constexpr std::size_t MAX_CLIENT_MEMBERS = 256;
constexpr std::size_t MAX_CLIENT_BYTES = 1U << 20U;

/// The server's mark of who wrote the client part: each device's id with the revision that its last update gave the
/// document. An update without a device counts as the unnamed one's.
constexpr const char* CLIENT_WRITES = "clientWrites";
/// The devices that wrote last; an older one's writes lie before all of theirs.
constexpr std::size_t MAX_WRITERS = 8;

int lastWriteByAnotherThan(const Json& writes, const std::string& device) {
    int last = 0;
    for (const auto& [writer, revision] : json::members(writes))
        if (writer != device)
            last = std::max(last, json::integer(revision).value_or(0));
    return last;
}

void noteWrite(Json& writes, const std::string& device, int revision) {
    if (!writes.is_object())
        writes = Json::object();
    writes[device] = revision;
    while (writes.size() > MAX_WRITERS) {
        std::string oldest = device;
        for (const auto& [writer, at] : json::members(writes))
            if (json::integer(at).value_or(0) < json::integer(writes, oldest).value_or(0))
                oldest = writer;
        writes.erase(oldest);
    }
}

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
    const std::string device = deviceOf(call.params);
    const std::optional<int> basedOn =
        call.params.has("basedOn") ? std::optional(call.params.integer("basedOn", code::NO_PARAMS)) : std::nullopt;
    // A change made against an older revision would replace what another device has written since, unseen.
    if (basedOn && lastWriteByAnotherThan(json::member(savegame.document(), CLIENT_WRITES), device) > *basedOn)
        throw Refusal(code::SAVEGAME_OUT_OF_DATE, "The savegame has changed on another device");

    const int revision = savegame.revision() + 1;
    noteHeroWrites(savegame, json::member(savegame.document(), "clientData"), changes, device, basedOn);
    Json& document = savegame.edit();
    Json& clientData = document["clientData"];
    clientData.update(changes);
    if (clientData.size() > MAX_CLIENT_MEMBERS || json::writtenSize(clientData) > MAX_CLIENT_BYTES)
        throw Refusal(code::NO_SAVEGAME, "The savegame is too large");
    noteWrite(document[CLIENT_WRITES], device, revision);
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
