#include "backend/actions/Actions.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>

// The client part says which heroes a player owns, and each device holds a copy of it that may be several saves old. A
// paid call that names the hero it is made for, with the revision of the copy that showed it, is refused before any
// coin moves when that hero has changed on another device since, or has been sold: the device then fetches the newer
// document and shows what it holds. The server's mark "heroWrites" keeps, for each hero by its id in the client part,
// who last changed what the calls pay for ("changed": experience, evolutions, powers, the hero itself), who last
// changed its stamina in a way that a drink must learn of ("rested": a drink, or a fall such as a match's), and whether
// it has been sold ("sold").
namespace velkaro::backend::actions {

namespace {

constexpr const char* HERO_WRITES = "heroWrites";
constexpr const char* CHANGED = "changed";
constexpr const char* RESTED = "rested";
constexpr const char* SOLD = "sold";
/// Heroes are few, but ids of sold ones gather: those written longest ago are forgotten beyond this.
constexpr std::size_t MAX_HEROES = 512;
constexpr std::size_t MAX_ID_BYTES = 64;
/// The members of a hero record that a paid call changes; stamina is the drink's.
constexpr std::array GROWTH = {"totalXP", "numEvolutions", "powers", "templateId"};

/// The revision of the last write in a mark, or 0.
int revisionOf(const Json& write) {
    return json::integer(write, "at").value_or(0);
}

int lastWriteOf(const Json& entry) {
    return std::max(revisionOf(json::member(entry, CHANGED)), revisionOf(json::member(entry, RESTED)));
}

bool isWrittenByAnother(const Json& write, const std::string& device, int basedOn) {
    return json::text(write, "by").value_or("") != device && revisionOf(write) > basedOn;
}

void keepBounded(Json& writes) {
    while (writes.size() > MAX_HEROES) {
        auto oldest = writes.begin();
        for (auto entry = writes.begin(); entry != writes.end(); ++entry)
            if (lastWriteOf(*entry) < lastWriteOf(*oldest))
                oldest = entry;
        writes.erase(oldest);
    }
}

Json& writesOf(Savegame& savegame) {
    Json& writes = savegame.edit()[HERO_WRITES];
    if (!writes.is_object())
        writes = Json::object();
    return writes;
}

std::map<std::string, const Json*> heroesById(const Json& clientData) {
    std::map<std::string, const Json*> byId;
    for (const Json& hero : json::elements(clientData, "heroes"))
        if (const auto id = json::text(hero, "id"); id && id->size() <= MAX_ID_BYTES)
            byId.try_emplace(*id, &hero);
    return byId;
}

bool differsIn(const Json& before, const Json& after, const char* member) {
    return !json::equivalent(json::member(before, member), json::member(after, member));
}

/// Whether the stamina that the record holds fell, as a match makes it, or changed in a way that cannot be read. A rise
/// is rest, which every device counts from the same moment by itself, or a drink, which its own call marks.
bool hasLostStamina(const Json& before, const Json& after) {
    const auto was = json::number(before, "currentHP");
    const auto now = json::number(after, "currentHP");
    if (was && now)
        return *now < *was;
    return differsIn(before, after, "currentHP");
}

} // namespace

std::string deviceOf(const Params& params) {
    return params.has("device") ? params.text("device", code::NO_PARAMS, MAX_DEVICE_ID_BYTES) : "";
}

std::optional<std::string> paidHeroOf(const Params& params) {
    if (!params.has("heroId"))
        return std::nullopt;
    return params.text("heroId", code::NO_PARAMS, MAX_ID_BYTES);
}

void checkHeroUnchanged(Call& call, const std::string& heroId, HeroChange change) {
    const Json& entry = json::member(json::member(call.savegame().document(), HERO_WRITES), heroId);
    if (json::boolean(entry, SOLD).value_or(false))
        throw Refusal(code::SAVEGAME_OUT_OF_DATE, "The hero has been sold");
    if (!call.params.has("basedOn"))
        return;
    const int basedOn = call.params.integer("basedOn", code::NO_PARAMS);
    const std::string device = deviceOf(call.params);
    if (isWrittenByAnother(json::member(entry, CHANGED), device, basedOn) ||
        (change == HeroChange::Rested && isWrittenByAnother(json::member(entry, RESTED), device, basedOn)))
        throw Refusal(code::SAVEGAME_OUT_OF_DATE, "The hero has changed on another device");
}

void noteHeroWrite(Call& call, const std::string& heroId, HeroChange change) {
    Savegame& savegame = call.savegame();
    const Json write = {{"by", deviceOf(call.params)}, {"at", savegame.revision() + 1}};
    Json& entry = writesOf(savegame)[heroId];
    if (!entry.is_object())
        entry = Json::object();
    entry[change == HeroChange::Rested ? RESTED : CHANGED] = write;
    if (change == HeroChange::Sold)
        entry[SOLD] = true;
    keepBounded(writesOf(savegame));
}

void noteHeroWrites(Savegame& savegame, const Json& before, const Json& after, const std::string& device) {
    if (!json::has(after, "heroes"))
        return;
    const auto was = heroesById(before);
    const auto now = heroesById(after);
    const Json write = {{"by", device}, {"at", savegame.revision() + 1}};
    std::vector<std::pair<std::string, const char*>> changes;
    for (const auto& [id, hero] : now) {
        const auto old = was.find(id);
        if (old == was.end() ||
            std::ranges::any_of(GROWTH, [&](const char* member) { return differsIn(*old->second, *hero, member); }))
            changes.emplace_back(id, CHANGED);
        if (old != was.end() && hasLostStamina(*old->second, *hero))
            changes.emplace_back(id, RESTED);
    }
    for (const auto& [id, hero] : was)
        if (!now.contains(id))
            changes.emplace_back(id, CHANGED);
    if (changes.empty())
        return;
    Json& writes = writesOf(savegame);
    for (const auto& [id, mark] : changes) {
        Json& entry = writes[id];
        if (!entry.is_object())
            entry = Json::object();
        entry[mark] = write;
    }
    keepBounded(writes);
}

} // namespace velkaro::backend::actions
