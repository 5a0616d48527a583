#include "backend/Replies.h"
#include "backend/actions/Actions.h"
#include "platform/core/Numbers.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <unordered_map>

// The client part says which heroes a player owns, and each device holds a copy of it that may be several saves old. A
// paid call that names the hero it is made for, with the revision of the copy that showed it, is refused before any
// coin moves when that hero has changed on another device since, or has been sold: the device then fetches the newer
// document and shows what it holds. The server's mark "heroWrites" keeps, for each hero by its id in the client part,
// who last changed what the calls pay for ("changed": experience, evolutions, powers, the hero itself), who last
// changed its stamina in a way that a drink must learn of ("rested": a drink, or a fall such as a match's), and whether
// it has been sold ("sold").
//
// A reserve hero shares its id with the copies won with it, which are all made at once on the device that won them, so
// its id is never marked sold. The backend counts its copies instead: those that its client part holds, less the sales
// that it has paid for and that its client part does not show yet ("sales", each by whom, at which revision and in
// which call, by its request id), since the seller's save may never have come. A device leaves out of its reserve the
// copies that the backend lists as paid for. A copy that the client part has never held was made on the seller's
// device, which alone can sell it.
//
// A copy is used once: sold, or taken into the squad, where it becomes a hero of its template under an id of its own.
// A device that never heard of a sale, whose seller's save never came, may still take the paid copy into its squad:
// the hero that its update adds so is then marked sold, by the seller, and leaves the squad on every device as a sold
// hero does. The entry also keeps every sale that it has paid for of a copy that its client part held ("paid", each by
// whom and at which revision), after its client part shows it: a device that took the copy into its squad unaware,
// and whose update another device's has overtaken since, leaves the hero out as it puts its changes over the newer
// document.
//
// A copy may also be spent as the card of an evolution, which a device makes by itself, in a save: the hero of its
// template gains an evolution that no call paid for. Each update's uses of copies, into the squad or as cards, are kept
// in the copy's entry as its sales are ("used", each by whom and at which revision), and so is each evolution that a
// call paid for in the hero's entry ("evolved"), by which an update's evolutions tell a card from a payment. A device
// whose update another device's has overtaken, and which used a copy that the other used first, loses its own use as
// it puts its changes over the newer document: the hero made of it leaves, or the evolution is taken back. An update
// that spends as a card a copy sold meanwhile, of which the seller's save never came, is refused, so that its device
// does so too.
namespace velkaro::backend::actions {

namespace {

constexpr const char* HERO_WRITES = "heroWrites";
constexpr const char* CHANGED = "changed";
constexpr const char* RESTED = "rested";
constexpr const char* SOLD = "sold";
constexpr const char* SALES = "sales";
constexpr const char* PAID = "paid";
constexpr const char* USED = "used";
constexpr const char* EVOLVED = "evolved";
constexpr const char* RESERVE = "pendingHeroes";
/// Heroes are few, but ids of sold ones gather: those written longest ago are forgotten beyond this.
constexpr std::size_t MAX_HEROES = 512;
constexpr std::size_t MAX_ID_BYTES = 64;
/// A hero evolves a few times at most; the paid evolutions beyond these are old enough to be shown everywhere.
constexpr std::size_t MAX_EVOLUTIONS_KEPT = 16;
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

/// Of the sales that a reserve hero's entry counts there are no more than the copies that the client part holds, so
/// these entries are kept beside the others for as long as they count any.
void keepBounded(Json& writes) {
    if (writes.size() <= MAX_HEROES)
        return;
    // One update may take thousands of heroes from the reserve at once, and one sale sell as many.
    std::vector<std::pair<int, std::string>> byAge;
    byAge.reserve(writes.size());
    for (auto entry = writes.begin(); entry != writes.end(); ++entry)
        if (!json::has(*entry, SALES))
            byAge.emplace_back(lastWriteOf(*entry), entry.key());
    if (byAge.size() <= MAX_HEROES)
        return;
    const auto excess = byAge.begin() + static_cast<std::ptrdiff_t>(byAge.size() - MAX_HEROES);
    std::ranges::nth_element(byAge, excess, {}, &std::pair<int, std::string>::first);
    for (auto oldest = byAge.begin(); oldest != excess; ++oldest)
        writes.erase(oldest->second);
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

/// A reserve hero's record holds its template and the moment it was won, which make the id that the device knows it by.
std::optional<std::string> reserveIdOf(const Json& hero) {
    const auto templateId = json::text(hero, "id");
    const auto created = json::number(hero, "creationDate");
    if (!templateId || !created)
        return std::nullopt;
    std::string id = *templateId + toText(*created);
    return id.size() <= MAX_ID_BYTES ? std::optional(std::move(id)) : std::nullopt;
}

int salesUnshown(Call& call, const std::string& reserveId) {
    const Json& entry = json::member(json::member(call.savegame().document(), HERO_WRITES), reserveId);
    return static_cast<int>(json::elements(entry, SALES).size());
}

/// Forgets the sales that an update of the reserve shows, by `device` on the revision `basedOn`, which took `taken`
/// copies of each hero from the reserve: another device's sales that the document on which it was made listed, and then
/// its own, as far as it took as many copies. A device that sold a copy and never heard of it still shows it. What
/// `taken` keeps is what the update took otherwise.
void forgetSalesShown(Json& writes, const std::string& device, std::optional<int> basedOn, ReserveCopies& taken) {
    for (auto& item : writes.items()) {
        Json& entry = item.value();
        if (!json::has(entry, SALES))
            continue;
        const auto found = taken.find(item.key());
        int shown = found == taken.end() ? 0 : found->second;
        Json unshown = Json::array();
        for (const bool own : {false, true})
            for (const Json& sale : json::elements(entry, SALES)) {
                const bool isOwn = json::text(sale, "by").value_or("") == device;
                if (isOwn != own)
                    continue;
                if (shown > 0 && (isOwn || (basedOn && revisionOf(sale) <= *basedOn)))
                    --shown;
                else
                    unshown.push_back(sale);
            }
        if (unshown.empty())
            entry.erase(SALES);
        else
            entry[SALES] = std::move(unshown);
        if (found != taken.end())
            found->second = shown;
    }
}

/// The reserve heroes of `clientData` by template, each id once.
std::map<std::string, std::vector<std::string>> copiesByTemplate(const Json& clientData) {
    std::map<std::string, std::vector<std::string>> byTemplate;
    ReserveCopies seen;
    for (const Json& hero : json::elements(clientData, RESERVE))
        if (const auto id = reserveIdOf(hero); id && seen[*id]++ == 0)
            byTemplate[*json::text(hero, "id")].push_back(*id);
    return byTemplate;
}

int evolutionsOf(const Json* hero) {
    return hero ? std::max(1, json::integer(*hero, "numEvolutions").value_or(1)) : 1;
}

/// What cards and new heroes an update uses of each template's reserve copies.
struct TemplateUses {
    std::vector<std::string> newHeroes;
    /// The evolutions that it gives heroes of the template beyond those that its device has paid for since its basis.
    int cards = 0;
};

std::map<std::string, TemplateUses> usesOf(const Json& writes, const Json& before, const Json& after,
                                           const std::string& device, std::optional<int> basedOn) {
    std::map<std::string, TemplateUses> uses;
    const auto was = heroesById(before);
    for (const auto& [id, hero] : heroesById(after)) {
        const auto old = was.find(id);
        TemplateUses& ofTemplate = uses[json::text(*hero, "templateId").value_or("")];
        if (old == was.end())
            ofTemplate.newHeroes.push_back(id);
        const int gained = evolutionsOf(hero) - evolutionsOf(old == was.end() ? nullptr : old->second);
        if (gained <= 0)
            continue;
        int paid = 0;
        for (const Json& evolution : json::elements(json::member(writes, id), EVOLVED))
            if (json::text(evolution, "by") == device && (!basedOn || revisionOf(evolution) > *basedOn))
                ++paid;
        ofTemplate.cards += std::max(0, gained - paid);
    }
    return uses;
}

/// Refuses an update that spends a reserve copy as a card while the copies that it takes of its template, counted first
/// for its new heroes and cards, include one that another device has sold since the update's basis: the seller's save
/// has not come, and the update's device, which never heard of the sale, takes the evolution back as it puts its
/// changes over the document that lists the sale.
void refuseCardsSold(const Json& writes, const Json& before, const ReserveCopies& taken,
                     const std::map<std::string, TemplateUses>& uses, const std::string& device,
                     std::optional<int> basedOn) {
    if (!basedOn)
        return;
    const ReserveCopies held = reserveCopiesOf(before);
    for (const auto& [templateId, copies] : copiesByTemplate(before)) {
        const auto used = uses.find(templateId);
        if (used == uses.end() || used->second.cards <= 0)
            continue;
        int took = 0;
        int unsold = 0;
        bool isSoldElsewhere = false;
        for (const std::string& id : copies) {
            const auto sales = json::elements(json::member(writes, id), SALES);
            const auto found = taken.find(id);
            took += found == taken.end() ? 0 : std::max(0, found->second);
            unsold += std::max(0, held.at(id) - static_cast<int>(sales.size()));
            isSoldElsewhere |= std::ranges::any_of(
                sales, [&](const Json& sale) { return isWrittenByAnother(sale, device, *basedOn); });
        }
        const int spent = static_cast<int>(used->second.newHeroes.size()) + used->second.cards;
        if (isSoldElsewhere && std::min(spent, took) > unsold)
            throw Refusal(code::SAVEGAME_OUT_OF_DATE, "A reserve hero spent as a card has been sold on another device");
    }
}

/// Notes in the entries of the copies that an update took, beyond those that sales and the heroes marked sold account
/// for, a use for each new hero and card of their template, as far as the copies go.
void noteCopiesUsed(Json& writes, const Json& before, const ReserveCopies& taken,
                    const std::map<std::string, TemplateUses>& uses, const std::set<std::string>& marked,
                    const Json& write) {
    for (const auto& [templateId, copies] : copiesByTemplate(before)) {
        const auto used = uses.find(templateId);
        if (used == uses.end())
            continue;
        int left = static_cast<int>(std::ranges::count_if(
                       used->second.newHeroes, [&](const std::string& id) { return !marked.contains(id); })) +
                   used->second.cards;
        for (const std::string& id : copies) {
            const auto found = taken.find(id);
            for (int copy = 0; left > 0 && found != taken.end() && copy < found->second; ++copy, --left) {
                Json& entry = writes[id];
                if (!entry.is_object())
                    entry = Json::object();
                entry[USED].push_back(write);
            }
        }
    }
}

/// The heroes that an update adds to the squad from reserve copies that the backend has paid for, each with the sale
/// that paid for it, which leaves the list: the hero shows it from now on. Template by template, the copies that the
/// update takes count first as those that were left unsold, and a new hero counts as made of one of those before
/// anything else that takes a copy does (a drop of one listed as sold, an evolution, an expiry): a hero made of a copy
/// that was there to take is never marked.
std::vector<std::pair<std::string, Json>> heroesOfPaidCopies(Json& writes, const Json& before, const Json& after,
                                                             ReserveCopies& taken) {
    struct Template {
        int taken = 0;
        int unsold = 0;
        std::vector<std::string> copies;
        std::vector<std::string> newHeroes;
    };
    std::map<std::string, Template> templates;
    const ReserveCopies held = reserveCopiesOf(before);
    for (auto& [templateId, ids] : copiesByTemplate(before))
        templates[templateId].copies = std::move(ids);
    for (auto& [templateId, copies] : templates)
        for (const std::string& id : copies.copies) {
            const int sold = static_cast<int>(json::elements(json::member(writes, id), SALES).size());
            copies.unsold += std::max(0, held.at(id) - sold);
            copies.taken += std::max(0, taken[id]);
        }
    const auto was = heroesById(before);
    for (const auto& [id, hero] : heroesById(after))
        if (!was.contains(id))
            if (const auto found = templates.find(json::text(*hero, "templateId").value_or(""));
                found != templates.end())
                found->second.newHeroes.push_back(id);

    std::vector<std::pair<std::string, Json>> marked;
    for (auto& [templateId, copies] : templates) {
        const int made = std::min(static_cast<int>(copies.newHeroes.size()), copies.taken);
        for (int paid = made - copies.unsold; paid > 0; --paid)
            for (const std::string& id : copies.copies) {
                if (taken[id] <= 0 || json::elements(json::member(writes, id), SALES).empty())
                    continue;
                Json& entry = writes[id];
                marked.emplace_back(copies.newHeroes[static_cast<std::size_t>(paid - 1)], entry[SALES].front());
                entry[SALES].erase(0);
                if (entry[SALES].empty())
                    entry.erase(SALES);
                --taken[id];
                break;
            }
    }
    return marked;
}

void noteChanges(Savegame& savegame, const std::vector<std::pair<std::string, const char*>>& changes,
                 const Json& write) {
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
    if (change == HeroChange::Evolved) {
        Json& evolutions = entry[EVOLVED];
        evolutions.push_back(write);
        if (evolutions.size() > MAX_EVOLUTIONS_KEPT)
            evolutions.erase(0);
    }
    keepBounded(writesOf(savegame));
}

ReserveCopies reserveCopiesOf(const Json& clientData) {
    ReserveCopies copies;
    for (const Json& hero : json::elements(clientData, RESERVE))
        if (auto id = reserveIdOf(hero))
            ++copies[std::move(*id)];
    return copies;
}

const ReserveCopies& ReserveCount::held(Call& call) {
    if (!_held)
        _held = reserveCopiesOf(json::member(call.savegame().document(), "clientData"));
    return *_held;
}

int ReserveCount::copiesHeld(Call& call, const std::string& reserveId) {
    const auto found = held(call).find(reserveId);
    return found == held(call).end() ? 0 : found->second;
}

void checkCopyLeft(Call& call, const std::string& reserveId, ReserveCount& count) {
    const int held = count.copiesHeld(call, reserveId);
    const int sold = salesUnshown(call, reserveId);
    if ((held > 0 || sold > 0) && held <= sold)
        throw Refusal(code::SAVEGAME_OUT_OF_DATE, "Every copy of the reserve hero has been sold");
}

void noteReserveSale(Call& call, const std::string& reserveId, ReserveCount& count) {
    if (count.copiesHeld(call, reserveId) > 0) {
        Savegame& savegame = call.savegame();
        Json sale = {{"by", deviceOf(call.params)}, {"at", savegame.revision() + 1}};
        Json& entry = writesOf(savegame)[reserveId];
        entry[PAID].push_back(sale);
        // The seller whose reply was lost completes the sale by the note of this call.
        if (call.params.has("requestId"))
            sale["call"] = call.params.text("requestId", code::INVALID_REQUEST_ID, MAX_REQUEST_ID_BYTES);
        entry[SALES].push_back(std::move(sale));
    }
    noteHeroWrite(call, reserveId, HeroChange::Grown);
}

void noteHeroWrites(Savegame& savegame, const Json& before, const Json& after, const std::string& device,
                    std::optional<int> basedOn) {
    const Json write = {{"by", device}, {"at", savegame.revision() + 1}};
    std::vector<std::pair<std::string, const char*>> changes;
    std::vector<std::pair<std::string, Json>> paidFor;
    std::optional<ReserveCopies> usedCopies;
    std::map<std::string, TemplateUses> uses;
    if (json::has(after, RESERVE)) {
        // A copy taken from the reserve, into the squad or by a sale, is gone for every device that saw it.
        ReserveCopies taken = reserveCopiesOf(before);
        for (const Json& hero : json::elements(after, RESERVE))
            if (const auto id = reserveIdOf(hero))
                if (const auto found = taken.find(*id); found != taken.end())
                    --found->second;
        // Beyond the heroes that the mark keeps, the oldest would be forgotten at once.
        for (const auto& [id, copies] : taken)
            if (copies > 0 && changes.size() < MAX_HEROES)
                changes.emplace_back(id, CHANGED);
        const Json& known = json::member(savegame.document(), HERO_WRITES);
        if (json::has(after, "heroes"))
            uses = usesOf(known, before, after, device, basedOn);
        refuseCardsSold(known, before, taken, uses, device, basedOn);
        if (savegame.document().contains(HERO_WRITES)) {
            paidFor = heroesOfPaidCopies(writesOf(savegame), before, after, taken);
            forgetSalesShown(writesOf(savegame), device, basedOn, taken);
        }
        usedCopies = std::move(taken);
    }
    if (!json::has(after, "heroes"))
        return noteChanges(savegame, changes, write);
    const auto was = heroesById(before);
    const auto now = heroesById(after);
    for (const auto& [id, hero] : now) {
        const auto old = was.find(id);
        if (old == was.end() || std::ranges::any_of(GROWTH, [&, hero = hero](const char* member) {
                return differsIn(*old->second, *hero, member);
            }))
            changes.emplace_back(id, CHANGED);
        if (old != was.end() && hasLostStamina(*old->second, *hero))
            changes.emplace_back(id, RESTED);
    }
    for (const auto& [id, hero] : was)
        if (!now.contains(id))
            changes.emplace_back(id, CHANGED);
    noteChanges(savegame, changes, write);
    std::set<std::string> marked;
    for (const auto& [id, sale] : paidFor) {
        Json& entry = writesOf(savegame)[id];
        entry[CHANGED] = {{"by", json::member(sale, "by")}, {"at", savegame.revision() + 1}};
        entry[SOLD] = true;
        marked.insert(id);
    }
    if (usedCopies && !uses.empty())
        noteCopiesUsed(writesOf(savegame), before, *usedCopies, uses, marked, write);
}

} // namespace velkaro::backend::actions
