#include "backend/actions/Actions.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace velkaro::backend::actions {

Reply consumeItem(Call& call) {
    Savegame& savegame = call.savegame();
    const std::string item = call.params.text("itemId", code::INVALID_ITEM);
    const int amount = call.params.integer("amount", code::NO_AMOUNT, {1, MAX_COUNT});
    if (!call.catalog.initialItems.contains(item))
        throw Refusal(code::INVALID_ITEM, "Unknown item");
    // A drink names the hero that it restores.
    const auto hero = paidHeroOf(call.params);
    if (hero)
        checkHeroUnchanged(call, *hero, HeroChange::Rested);
    if (savegame.itemCount(item) < amount)
        throw Refusal(code::NOT_ITEMS_ENOUGH, "Not enough items");
    savegame.addItems(item, -amount);
    if (hero)
        noteHeroWrite(call, *hero, HeroChange::Rested);
    return call.document();
}

// The client keeps the clock, and a refusal here would stop its start: any amount is cut to the room that is left.
Reply refillItem(Call& call) {
    Savegame& savegame = call.savegame();
    const std::string item = call.params.text("itemId", code::INVALID_ITEM);
    const int* limit = lookUp(call.catalog.refillLimits, item);
    if (!limit)
        throw Refusal(code::INVALID_ITEM, "This item does not refill");
    const double amount =
        std::min<double>(call.params.number("amount", code::NO_AMOUNT), *limit - savegame.itemCount(item));
    if (amount >= 1)
        savegame.addItems(item, toInt(amount));
    return call.document();
}

Reply consumePacket(Call& call) {
    Savegame& savegame = call.savegame();
    if (!savegame.removePacket(call.params.text("packetId", code::NO_PACKET_ID)))
        throw Refusal(code::NO_PACKET_ID, "Unknown packet");
    return true;
}

} // namespace velkaro::backend::actions
