#include "framework/zngameengine/models/savegame/ZNGESavegameStorage.h"

#include "framework/server/UnfinishedCalls.h"
#include "framework/zngameengine/models/ZNGETemplatesModel.h"
#include "framework/zngameengine/models/savegame/ClientDataRebase.h"
#include "framework/zngameengine/models/savegame/ClientDataShape.h"
#include "library/nubrix/ErrorCode.h"
#include "library/nubrix/Nubrix.h"
#include "library/nubrix/auth/UserData.h"
#include "library/nubrix/services/Savegame.h"
#include "platform/core/Crypto.h"
#include "platform/core/Log.h"
#include "platform/core/Numbers.h"
#include "platform/runtime/Runtime.h"
#include "platform/storage/Records.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <utility>

namespace velkaro {

namespace {

constexpr const char* CLIENT_DATA = "clientData";
constexpr const char* VERSION = "version";
/// The backend's mark of the revision at which each device last wrote the client part.
constexpr const char* CLIENT_WRITES = "clientWrites";
/// An update refused as out of date is put over the newer document and sent again, so many times in a row at most.
constexpr int MAX_REBASES = 3;

/// Empty for anything that is no document.
std::string idOf(const Json& document) {
    return json::text(document, "_id").value_or("");
}

const Json& clientDataOf(const Json& document) {
    return json::member(document, CLIENT_DATA);
}

double versionOf(const Json& object) {
    return json::number(object, VERSION).value_or(0);
}

double revisionOf(const Json& document) {
    return json::number(document, "__v").value_or(versionOf(document));
}

bool isCopyOf(const Json& local, const Json& remote) {
    return idOf(local) == idOf(remote) && clientDataOf(local).is_object();
}

/// Another account's copy is sound, and simply not this one's.
bool isDamagedCopyOf(const Json& local, const Json& remote) {
    if (local.is_null())
        return false;
    return idOf(local).empty() ||
           (idOf(local) == idOf(remote) && !isSoundClientData(clientDataOf(local), clientDataOf(remote)));
}

std::set<std::string> heroIdsOf(const Json& document) {
    std::set<std::string> ids;
    for (const Json& hero : json::elements(clientDataOf(document), "heroes"))
        if (const auto id = json::text(hero, "id"))
            ids.insert(*id);
    return ids;
}

/// Whether another device has played on since this one last did.
bool isOvertaken(const Json& local, const Json& remote) {
    return revisionOf(remote) > revisionOf(local) && versionOf(clientDataOf(remote)) > versionOf(clientDataOf(local));
}

double lastWriteBy(const Json& document, const std::string& device) {
    return json::number(json::member(document, CLIENT_WRITES), device).value_or(0);
}

double lastWriteByAnotherThan(const Json& document, const std::string& device) {
    double last = 0;
    for (const auto& [writer, revision] : json::members(json::member(document, CLIENT_WRITES)))
        if (writer != device)
            last = std::max(last, json::number(revision).value_or(0));
    return last;
}

/// The heroes that the backend has paid for as sold: another device's sale that this copy may not show yet.
std::set<std::string> soldHeroesOf(const Json& document, const std::string& byAnotherThan = {}) {
    std::set<std::string> sold;
    for (const auto& [id, writes] : json::members(json::member(document, "heroWrites")))
        if (json::boolean(writes, "sold").value_or(false) &&
            (byAnotherThan.empty() || json::text(json::member(writes, "changed"), "by") != byAnotherThan))
            sold.insert(id);
    return sold;
}

/// A sale of a reserve hero that the backend has paid for while its client part still holds the copy.
struct ReserveSale {
    std::string id;
    std::string by;
    double at = 0;
    /// The request id of the call that sold it, where the backend knows it.
    std::string call;
    auto operator<=>(const ReserveSale&) const = default; // NOLINT(modernize-use-nullptr): no pointer here
};

std::multiset<ReserveSale> reserveSalesOf(const Json& document) {
    std::multiset<ReserveSale> sales;
    for (const auto& [id, writes] : json::members(json::member(document, "heroWrites")))
        for (const Json& sale : json::elements(writes, "sales"))
            sales.insert({id, json::text(sale, "by").value_or(""), json::number(sale, "at").value_or(0),
                          json::text(sale, "call").value_or("")});
    return sales;
}

/// Of this device's own sales of reserve heroes that the backend has paid for, those that the notes of calls whose
/// replies were lost leave to be completed: each such note takes its copies from the reserve once the backend has said
/// that it applied the call. A sale that names no call is matched with a note of its copy that no sale names.
std::multiset<ReserveSale> salesLeftToNotes(const std::vector<ReserveSale>& own, const std::string& savegameId) {
    std::vector<UnfinishedCalls::Call> notes = UnfinishedCalls::of(savegameId);
    // A note that the backend can no longer answer for is never completed by itself.
    std::erase_if(notes, &UnfinishedCalls::Call::isUnconfirmed);
    std::set<std::string> named;
    for (const ReserveSale& sale : own)
        named.insert(sale.call);
    std::multiset<std::string> unnamed;
    for (const UnfinishedCalls::Call& note : notes)
        if (!named.contains(note.requestId))
            for (const std::string& id : json::texts(json::member(*note.completion, "soldPendingHeroes")))
                unnamed.insert(id);

    std::multiset<ReserveSale> left;
    for (const ReserveSale& sale : own) {
        const bool isNoted = sale.call.empty() ? unnamed.contains(sale.id)
                                               : std::ranges::any_of(notes, [&](const UnfinishedCalls::Call& note) {
                                                     return note.requestId == sale.call;
                                                 });
        if (!isNoted)
            continue;
        if (sale.call.empty())
            unnamed.erase(unnamed.find(sale.id));
        left.insert(sale);
    }
    return left;
}

/// A reserve hero's record holds its template and the moment it was won, which make the id of the hero.
std::string reserveIdOf(const Json& hero) {
    return json::text(hero, "id").value_or("") + toText(json::number(hero, "creationDate").value_or(0));
}

/// Takes one copy of each of these reserve heroes, the last first. How many it took.
int dropReserveCopies(Json& clientData, std::multiset<std::string> ids) {
    if (ids.empty() || !json::member(clientData, "pendingHeroes").is_array())
        return 0;
    Json& reserve = clientData["pendingHeroes"];
    int dropped = 0;
    for (auto hero = reserve.end(); hero != reserve.begin();) {
        --hero;
        if (const auto found = ids.find(reserveIdOf(*hero)); found != ids.end()) {
            ids.erase(found);
            hero = reserve.erase(hero);
            ++dropped;
        }
    }
    return dropped;
}

std::map<std::string, int> reserveCopiesOf(const Json& document) {
    std::map<std::string, int> copies;
    for (const Json& hero : json::elements(clientDataOf(document), "pendingHeroes"))
        ++copies[reserveIdOf(hero)];
    return copies;
}

int copiesOf(const std::map<std::string, int>& copies, const std::string& id) {
    const auto found = copies.find(id);
    return found == copies.end() ? 0 : found->second;
}

/// What this device made since `base` of reserve copies that another device has used meanwhile: the new heroes to leave
/// out of the squad, and the evolutions to take back, by hero.
struct UsedTwice {
    std::set<std::string> heroes;
    std::map<std::string, int> evolutions;
};

int evolutionsOf(const Json& hero) {
    return std::max(1, json::integer(hero, "numEvolutions").value_or(1));
}

/// A copy is used once: sold, taken into the squad or spent as an evolution's card. The backend's marks tell which
/// copies another device has used since `base` (the sales that it paid for, "paid", and the uses of updates, "used"),
/// and which it has paid for while its client part still holds them ("sales"); where this device took such a copy from
/// its reserve too, its own use gives way. Template by template, the copies that this device took count first as those
/// that were left to take, for its new heroes first, then for the evolutions that no call of its own paid for (the
/// backend's "evolved"), and then for anything else that took one (a drop, an expiry).
UsedTwice copiesUsedElsewhere(const Json& base, const Json& local, const Json& remote, const std::string& device) {
    struct Template {
        int taken = 0;
        int takenTwice = 0;
        std::vector<std::string> newHeroes;
        std::vector<std::pair<std::string, int>> cards;
    };
    const double basis = revisionOf(base);
    const auto isAnothers = [&](const Json& write) { return json::text(write, "by") != device; };
    const auto isSince = [&](const Json& write) { return json::number(write, "at").value_or(0) > basis; };
    const Json& writes = json::member(remote, "heroWrites");
    const auto usesElsewhere = [&](const Json& entry) {
        int count = 0;
        for (const char* uses : {"paid", "used"})
            count += static_cast<int>(std::ranges::count_if(
                json::elements(entry, uses), [&](const Json& use) { return isAnothers(use) && isSince(use); }));
        return count;
    };
    // The reserve may hold tens of thousands of heroes, and this runs at every reply that another device's use could
    // meet.
    if (std::ranges::none_of(json::members(writes), [&](const auto& entry) { return usesElsewhere(entry.second) > 0; }))
        return {};
    std::map<std::string, std::string> templateOf;
    for (const Json& hero : json::elements(clientDataOf(base), "pendingHeroes"))
        templateOf.try_emplace(reserveIdOf(hero), json::text(hero, "id").value_or(""));
    const auto held = reserveCopiesOf(base);
    const auto kept = reserveCopiesOf(local);
    const auto left = reserveCopiesOf(remote);
    std::map<std::string, Template> templates;
    bool isAnyTwice = false;
    for (const auto& [id, templateId] : templateOf) {
        const Json& entry = json::member(writes, id);
        const int copies = copiesOf(held, id);
        const int usedElsewhere = usesElsewhere(entry);
        // What the backend has paid another device for is gone, though its client part may still hold it.
        const int sold = static_cast<int>(std::ranges::count_if(json::elements(entry, "sales"), isAnothers));
        const int taken = std::max(0, copies - copiesOf(kept, id));
        Template& copiesOfTemplate = templates[templateId];
        copiesOfTemplate.taken += taken;
        copiesOfTemplate.takenTwice +=
            std::min(usedElsewhere, std::max(0, taken - std::max(0, copiesOf(left, id) - sold)));
        isAnyTwice |= copiesOfTemplate.takenTwice > 0;
    }
    if (!isAnyTwice)
        return {};

    std::map<std::string, const Json*> was;
    for (const Json& hero : json::elements(clientDataOf(base), "heroes"))
        was.try_emplace(json::text(hero, "id").value_or(""), &hero);
    const std::set<std::string> others = heroIdsOf(remote);
    for (const Json& hero : json::elements(clientDataOf(local), "heroes")) {
        const std::string id = json::text(hero, "id").value_or("");
        const auto found = templates.find(json::text(hero, "templateId").value_or(""));
        if (found == templates.end())
            continue;
        const auto before = was.find(id);
        if (before == was.end() && !others.contains(id))
            found->second.newHeroes.push_back(id);
        const int paid = static_cast<int>(
            std::ranges::count_if(json::elements(json::member(writes, id), "evolved"),
                                  [&](const Json& evolution) { return !isAnothers(evolution) && isSince(evolution); }));
        const int gained = evolutionsOf(hero) - (before == was.end() ? 1 : evolutionsOf(*before->second)) - paid;
        if (gained > 0)
            found->second.cards.emplace_back(id, gained);
    }
    UsedTwice twice;
    for (auto& [templateId, copies] : templates) {
        const int unused = copies.taken - copies.takenTwice;
        const int made = std::min(static_cast<int>(copies.newHeroes.size()), copies.taken);
        for (int paid = made - unused; paid > 0; --paid)
            twice.heroes.insert(copies.newHeroes[static_cast<std::size_t>(paid - 1)]);
        int cards = 0;
        for (const auto& [id, count] : copies.cards)
            cards += count;
        // The evolutions of a hero that leaves go with it.
        int takenBack = std::min(cards, copies.taken - made) - std::max(0, unused - made);
        std::ranges::stable_partition(copies.cards,
                                      [&](const auto& card) { return twice.heroes.contains(card.first); });
        for (const auto& [id, count] : copies.cards) {
            const int back = std::min(count, std::max(0, takenBack));
            if (back > 0 && !twice.heroes.contains(id))
                twice.evolutions[id] += back;
            takenBack -= back;
        }
    }
    return twice;
}

/// The power points of a hero record with its evolutions, by its template.
std::optional<int> powerPointsOf(const Json& hero) {
    const auto heroTemplate = templatesModel().getHeroTemplateByID(json::text(hero, "templateId").value_or(""));
    const int evolutions = json::integer(hero, "numEvolutions").value_or(1);
    if (!heroTemplate || !heroTemplate->tier || evolutions < 1 ||
        static_cast<std::size_t>(evolutions) > heroTemplate->tier->evolutions.size())
        return std::nullopt;
    return heroTemplate->tier->evolutions[static_cast<std::size_t>(evolutions) - 1].maxPowerLevel;
}

Json withClientData(Json document, const Json& clientData) {
    document[CLIENT_DATA] = clientData;
    return document;
}

/// The moments from which rest and drinks are counted.
constexpr std::array COUNTED_MOMENTS = {"lastHealthUpdateTimestamp", "lastDrinksUpdateTimestamp"};

/// Another device's write of `remote` came after this device took `base`, at `takenAt` by its clock. A moment that
/// the write changed to one before then was written by a clock behind, from which the time since would be counted a
/// second time: it counts from `takenAt` instead. Where this device's clock has since been set back, it knows nothing.
void countFromTheTaking(Json& working, const Json& base, const Json& local, const Json& remote, double takenAt) {
    if (!(takenAt <= runtime().utcNow()) || !clientDataOf(working).is_object())
        return;
    for (const char* key : COUNTED_MOMENTS) {
        const Json& written = json::member(clientDataOf(remote), key);
        const auto moment = json::number(written);
        if (moment && *moment < takenAt && written != json::member(clientDataOf(base), key) &&
            written != json::member(clientDataOf(local), key) && json::member(clientDataOf(working), key) == written)
            working[CLIENT_DATA][key] = takenAt;
    }
}

} // namespace

ZNGESavegameStorage::ZNGESavegameStorage(Ref<Nubrix> nubrix, const std::string& storageKey)
    : _nubrix(std::move(nubrix)), _workingCopy(storageKey), _lastSyncedCopy("lastSync" + storageKey),
      _takenAt("lastSyncTaken" + storageKey), _releasedHeroes("released" + storageKey), _device("device" + storageKey) {
}

const std::string& ZNGESavegameStorage::deviceId() {
    if (!_deviceId.empty())
        return _deviceId;
    // A copy of the data folder, which starts another install elsewhere or beside this one, is another device: with
    // the same id, each would take the other's writes for its own and write over them. The backend never refuses an
    // id, so a new one costs nothing but the device's own count of writes.
    const Json kept = _device.getObject();
    const std::string place = runtime().records().placeMark();
    if (const auto id = json::text(kept)) {
        // Kept before the place was: this install's own.
        _deviceId = *id;
    } else if (json::text(kept, "place") == place) {
        _deviceId = json::text(kept, "id").value_or("");
    } else if (json::text(kept, "id")) {
        log::info("The data folder was copied from elsewhere: this install is a device of its own");
    }
    if (_deviceId.empty())
        _deviceId = crypto::toHex(crypto::randomBytes(DEVICE_ID_BYTES));
    if (json::text(kept, "id") != _deviceId || json::text(kept, "place") != place)
        _device.updateObject({{"id", _deviceId}, {"place", place}});
    return _deviceId;
}

bool ZNGESavegameStorage::isPlayedElsewhere(const Json& base, const Json& remote) {
    return lastWriteByAnotherThan(remote, deviceId()) > revisionOf(base);
}

Json ZNGESavegameStorage::rebase(const Json& base, const Json& local, const Json& remote) {
    const Json& ours = clientDataOf(local);
    // Only what this device had not sent yet, or sent without an answer, can meet the other device's change.
    if (!json::equivalent(ours, clientDataOf(base))) {
        log::info("Another device has written the savegame since revision {}; this device's changes go over it",
                  revisionOf(base));
        _isPlayedElsewhere = true;
    }
    const bool mayHoldOurs = lastWriteBy(remote, deviceId()) > revisionOf(base);
    Json clientData = rebaseClientData(clientDataOf(base), ours, clientDataOf(remote), mayHoldOurs, powerPointsOf);
    giveWayToCopiesUsedElsewhere(clientData, base, local, remote);
    return withClientData(remote, clientData);
}

void ZNGESavegameStorage::giveWayToCopiesUsedElsewhere(Json& clientData, const Json& base, const Json& local,
                                                       const Json& remote) {
    const UsedTwice twice = copiesUsedElsewhere(base, local, remote, deviceId());
    bool isChanged = dropHeroes(clientData, twice.heroes);
    for (const auto& [id, count] : twice.evolutions)
        isChanged |= takeBackEvolutions(clientData, id, count, clientDataOf(remote), powerPointsOf);
    if (isChanged) {
        log::info("Another device has used reserve heroes that this device took into its squad or evolved with");
        _isPlayedElsewhere = true;
    }
}

void ZNGESavegameStorage::dropSoldHeroes(Json& working, const Json* known, bool showsOwnSales) {
    if (!json::member(working, CLIENT_DATA).is_object())
        return;
    if (dropHeroes(working[CLIENT_DATA], soldHeroesOf(working, deviceId()))) {
        log::info("Another device has sold heroes that this device still showed");
        _isPlayedElsewhere = true;
    }
    // A sale of this device's own whose reply was lost.
    dropHeroes(working[CLIENT_DATA], soldHeroesOf(working));

    // A client part made on an earlier document has left out the copies that it listed.
    const auto listed = known ? reserveSalesOf(*known) : std::multiset<ReserveSale>();
    std::vector<ReserveSale> own;
    std::multiset<std::string> others;
    for (const ReserveSale& sale : reserveSalesOf(working)) {
        if (sale.by != deviceId() && !listed.contains(sale))
            others.insert(sale.id);
        else if (sale.by == deviceId() && !showsOwnSales)
            own.push_back(sale);
    }
    // A copy leaves the reserve once for each sale: those whose notes are still open leave as they are completed.
    const std::multiset<ReserveSale> noted = salesLeftToNotes(own, _savegameId);
    std::multiset<std::string> ours;
    for (const ReserveSale& sale : own)
        if (!noted.contains(sale))
            ours.insert(sale.id);
    dropReserveCopies(working[CLIENT_DATA], std::move(ours));
    if (dropReserveCopies(working[CLIENT_DATA], std::move(others)) > 0) {
        log::info("Another device has sold reserve heroes that this device still showed");
        _isPlayedElsewhere = true;
    }
}

Json ZNGESavegameStorage::callBasis() {
    return {{"basedOn", revisionOf(_lastSyncedCopy.getObject())}, {"device", deviceId()}};
}

void ZNGESavegameStorage::catchUp(JsonCallback onSuccess, Callback<> onError) {
    const auto onLoaded = [self = Ref(this), onSuccess, onError](const Json& remote) {
        // The backend refused a call as made on an older copy: the player is told, whatever the copies hold.
        self->_isPlayedElsewhere = true;
        self->adopt(remote, true, onSuccess, onError);
    };
    _nubrix->savegame().load(_savegameId, onLoaded, [onError] { onError(); });
}

bool ZNGESavegameStorage::takePlayedElsewhere() {
    return std::exchange(_isPlayedElsewhere, false);
}

void ZNGESavegameStorage::initFromUserData(const UserData& userData, Callback<const Json&, bool> onSuccess,
                                           Callback<> onError) {
    const auto savegames = json::elements(*userData.savegames);
    const auto onLoaded = [onSuccess, isNew = savegames.empty()](const Json& document) { onSuccess(document, isNew); };
    if (savegames.empty())
        return create(onLoaded, onError);

    const Json& first = savegames.front();
    _savegameId = json::text(first).value_or(idOf(first));
    if (first.is_object())
        reconcile(first, onLoaded, onError);
    else
        load(onLoaded, onError);
}

void ZNGESavegameStorage::create(JsonCallback onSuccess, Callback<> onError) {
    const auto onCreated = [self = Ref(this), onSuccess, onError](const Json& document) {
        if (idOf(document).empty())
            return onError();
        self->_savegameId = idOf(document);
        // Whatever the device held belonged to another account, which may have no other way back to it.
        if (!self->_workingCopy.getObject().is_null())
            self->_workingCopy.setAside("belongs to another savegame");
        self->_releasedHeroes.clear();
        self->store(self->_lastSyncedCopy, document);
        self->store(self->_workingCopy, document);
        onSuccess(document);
    };
    _nubrix->savegame().create(onCreated, onError);
}

void ZNGESavegameStorage::load(JsonCallback onSuccess, Callback<> onError) {
    if (_savegameId.empty())
        return onError();
    const auto onLoaded = [self = Ref(this), onSuccess, onError](const Json& remote) {
        self->reconcile(remote, onSuccess, onError);
    };
    _nubrix->savegame().load(_savegameId, onLoaded, onError);
}

void ZNGESavegameStorage::reconcile(const Json& remote, JsonCallback onSuccess, Callback<> onError) {
    if (!isOurs(remote))
        return onError();
    Json local = _workingCopy.getObject();
    const Json held = local;
    const Json base = _lastSyncedCopy.getObject();
    // Another device's writes since this one's last synchronisation are put together with what this one holds.
    const bool isRebased = !isDamagedCopyOf(local, remote) && isCopyOf(local, remote) && isCopyOf(base, remote) &&
                           isPlayedElsewhere(base, remote);
    Json result;
    bool isLocal = true;
    if (isRebased) {
        result = rebase(base, local, remote);
    } else {
        if (mustGiveWay(local, remote))
            local = nullptr;
        isLocal = isCopyOf(local, remote) && !isOvertaken(local, remote);
        result = isLocal ? withClientData(remote, clientDataOf(local)) : remote;
        if (isLocal && isCopyOf(base, remote))
            giveWayToCopiesUsedElsewhere(result[CLIENT_DATA], base, local, remote);
    }
    if (isCopyOf(base, remote) && isPlayedElsewhere(base, remote))
        countFromTheTaking(result, base, held, remote, takenAt());
    dropSoldHeroes(result, isLocal ? &base : nullptr, isLocal);
    store(_workingCopy, result);
    takeSynced(remote);
    onSuccess(result);
}

bool ZNGESavegameStorage::mustGiveWay(const Json& local, const Json& remote) {
    // A copy that parses but would not read back as it was written could only lower what the backend holds.
    if (isDamagedCopyOf(local, remote)) {
        _workingCopy.setAside("holds a client part that cannot be read back");
        return true;
    }
    if (!local.is_null() && idOf(local) != idOf(remote)) {
        _workingCopy.setAside("belongs to another savegame");
        return true;
    }
    std::set<std::string> released = releasedHeroes();
    released.merge(soldHeroesOf(remote));
    if (isCopyOf(local, remote) && !isOvertaken(local, remote) &&
        holdsLessThan(clientDataOf(local), clientDataOf(remote), released)) {
        _workingCopy.setAside("holds less than the backend");
        return true;
    }
    return false;
}

void ZNGESavegameStorage::update(const Json& saveGame, JsonCallback onSuccess, Callback<> onError, bool remoteSync) {
    const Json lastSynced = _lastSyncedCopy.getObject();
    Json clientData = clientDataOf(saveGame);
    if (!isOurs(lastSynced) || !clientData.is_object())
        return onError();

    clientData[VERSION] = json::has(clientData, VERSION) ? versionOf(clientData) + 1 : 0;
    noteReleasedHeroes(lastSynced, clientData);
    const Json working = withClientData(lastSynced, clientData);
    // Written before anything is sent: the backend may already have charged for what this client part holds.
    store(_workingCopy, working);
    ++_storeCount;
    if (remoteSync)
        synchronise(lastSynced, clientData, onSuccess, onError);
    else
        onSuccess(working);
}

void ZNGESavegameStorage::synchronise(const Json& lastSynced, const Json& clientData, JsonCallback onSuccess,
                                      Callback<> onError, int rebases) {
    const auto onReply = [self = Ref(this), store = _storeCount, onSuccess, onError](const Json& remote) {
        const bool isLatest = store == self->_storeCount;
        if (--self->_synchronisationsInFlight == 0 && isLatest && self->isOurs(remote))
            self->_unconfirmed.clear();
        self->adopt(remote, !isLatest, onSuccess, onError);
    };
    const auto onFailure = [self = Ref(this), onSuccess, onError, rebases](const Response& response) {
        --self->_synchronisationsInFlight;
        if (response.errorCode == ErrorCode::SAVEGAME_OUT_OF_DATE && rebases < MAX_REBASES)
            return self->catchUp(onSuccess, onError, rebases + 1);
        onError();
    };

    ++_synchronisationsInFlight;
    if (const Json changes = changesToSend(lastSynced, clientData); changes.is_null()) {
        _nubrix->savegame().load(_savegameId, onReply, onFailure);
    } else {
        const Json basis = {{"basedOn", revisionOf(lastSynced)}, {"device", deviceId()}};
        _nubrix->savegame().update(_savegameId, {{CLIENT_DATA, changes}}, onReply, onFailure, basis);
    }
}

void ZNGESavegameStorage::catchUp(JsonCallback onSuccess, Callback<> onError, int rebases) {
    const auto onRebased = [self = Ref(this), onSuccess, onError, rebases](const Json& working) {
        self->synchronise(self->_lastSyncedCopy.getObject(), clientDataOf(working), onSuccess, onError, rebases);
    };
    const auto onLoaded = [self = Ref(this), onRebased, onError](const Json& remote) {
        self->adopt(remote, true, onRebased, onError);
    };
    _nubrix->savegame().load(_savegameId, onLoaded, [onError] { onError(); });
}

Json ZNGESavegameStorage::changesToSend(const Json& lastSynced, const Json& clientData) {
    Json changes = _comparator.compare(clientDataOf(lastSynced), clientData);
    for (const auto& [key, value] : json::members(clientData)) {
        if (json::has(changes, key))
            _unconfirmed.insert(key);
        else if (_unconfirmed.contains(key))
            changes[key] = value;
    }
    return changes;
}

void ZNGESavegameStorage::updateFromServer(const Json& saveGame, JsonCallback onSuccess, Callback<> onError) {
    adopt(saveGame, true, onSuccess, onError);
}

void ZNGESavegameStorage::adopt(const Json& remote, bool keepsClientData, JsonCallback onSuccess, Callback<> onError) {
    // A reply may outlive its session, or be overtaken by the reply to a later call.
    const Json lastSynced = _lastSyncedCopy.getObject();
    if (!isOurs(remote) || !isOurs(lastSynced))
        return onError();
    const bool isStale = revisionOf(remote) < revisionOf(lastSynced);
    const double lastTaken = takenAt();
    if (!isStale)
        takeSynced(remote);

    Json working = isStale ? lastSynced : remote;
    bool isLocal = true;
    const Json local = _workingCopy.getObject();
    const bool isPlayedOnAnother = !isStale && isPlayedElsewhere(lastSynced, remote);
    if (isPlayedOnAnother && isCopyOf(local, remote))
        working = rebase(lastSynced, local, remote);
    else if ((keepsClientData || isStale) && isCopyOf(local, remote)) {
        working[CLIENT_DATA] = clientDataOf(local);
        // A sale that the backend paid for before this device's use of the copy, whose seller's save never came.
        if (!isStale)
            giveWayToCopiesUsedElsewhere(working[CLIENT_DATA], lastSynced, local, remote);
    } else
        isLocal = false;
    if (isPlayedOnAnother)
        countFromTheTaking(working, lastSynced, local, remote, lastTaken);
    // This device's own sales are in its copy, or in the notes of the calls whose replies it lost.
    dropSoldHeroes(working, isLocal ? &lastSynced : nullptr, true);
    store(_workingCopy, working);
    onSuccess(working);
}

void ZNGESavegameStorage::clear() {
    _workingCopy.clear();
    _lastSyncedCopy.clear();
    _takenAt.clear();
    _releasedHeroes.clear();
}

void ZNGESavegameStorage::takeSynced(const Json& remote) {
    store(_lastSyncedCopy, remote);
    _takenAt.updateObject(runtime().utcNow());
    forgetReleasedHeroes(remote);
}

double ZNGESavegameStorage::takenAt() const {
    return json::number(_takenAt.getObject()).value_or(NOT_A_NUMBER);
}

bool ZNGESavegameStorage::hasLocalCopy() const {
    return !_workingCopy.getObject().is_null();
}

std::set<std::string> ZNGESavegameStorage::releasedHeroes() const {
    const auto ids = json::texts(_releasedHeroes.getObject());
    return {ids.begin(), ids.end()};
}

void ZNGESavegameStorage::noteReleasedHeroes(const Json& lastSynced, const Json& clientData) {
    std::set<std::string> released = releasedHeroes();
    const std::set<std::string> kept = heroIdsOf(withClientData(Json::object(), clientData));
    bool changed = false;
    for (const std::string& id : heroIdsOf(lastSynced))
        if (!kept.contains(id))
            changed |= released.insert(id).second;
    if (changed)
        _releasedHeroes.updateObject(Json(released));
}

void ZNGESavegameStorage::forgetReleasedHeroes(const Json& remote) {
    const std::set<std::string> released = releasedHeroes();
    if (released.empty())
        return;
    const std::set<std::string> held = heroIdsOf(remote);
    std::set<std::string> still;
    std::ranges::set_intersection(released, held, std::inserter(still, still.end()));
    if (still.empty())
        _releasedHeroes.clear();
    else if (still != released)
        _releasedHeroes.updateObject(Json(still));
}

void ZNGESavegameStorage::store(ShareObjectStorage& copy, const Json& document) {
    _refusedWrites = copy.updateObject(document) ? 0 : _refusedWrites + 1;
}

bool ZNGESavegameStorage::isOurs(const Json& document) const {
    return !_savegameId.empty() && idOf(document) == _savegameId;
}

} // namespace velkaro
