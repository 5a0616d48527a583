/*
 * Keeps the unfinished calls as one JSON array in a single stored record. Nothing is held in
 * memory between operations: a change reads the whole array, alters its copy and writes it back. A
 * call enters through `open`, may be marked as unconfirmed, and leaves through one of the closing
 * methods or when newer calls push it out.
 */
#include "framework/server/UnfinishedCalls.h"

#include "library/utils/ShareObjectStorage.h"
#include "platform/core/Crypto.h"

#include <nlohmann/json.hpp>

namespace velkaro {

namespace {

constexpr const char* RECORD = "UnfinishedCalls";
constexpr int REQUEST_ID_BYTES = 16;

// A record that holds anything but an array counts as an empty list, so callers can loop and
// append without a check.
Json calls() {
    Json stored = ShareObjectStorage(RECORD).getObject();
    return stored.is_array() ? stored : Json::array();
}

// A missing text becomes an empty string and a missing mark becomes false, so an incomplete entry
// still yields a call.
UnfinishedCalls::Call callOf(const Json& stored) {
    return {json::text(stored, "requestId").value_or(""),
            json::text(stored, "savegameId").value_or(""),
            json::text(stored, "key").value_or(""),
            json::text(stored, "controller").value_or(""),
            json::text(stored, "action").value_or(""),
            json::member(stored, "completion"),
            json::boolean(stored, "unconfirmed").value_or(false)};
}

void closeWhere(std::string_view key, const std::string& value) {
    const Json stored = calls();
    Json kept = Json::array();
    for (const Json& call : stored)
        if (json::text(call, key) != value)
            kept.push_back(call);
    // An id or savegame that matches nothing costs no write.
    if (kept.size() != stored.size())
        ShareObjectStorage(RECORD).updateObject(kept);
}

} // namespace

std::string UnfinishedCalls::open(const std::string& key, const std::string& savegameId, const std::string& controller,
                                  const std::string& action, const Json& completion) {
    Json stored = calls();
    // A repeat gets the id noted first; its controller, action and completion are ignored in
    // favour of the stored ones.
    for (const Json& call : stored)
        if (json::text(call, "key") == key && json::text(call, "savegameId") == savegameId)
            return json::text(call, "requestId").value_or("");

    std::string requestId = crypto::toHex(crypto::randomBytes(REQUEST_ID_BYTES));
    stored.push_back({{"requestId", requestId},
                      {"savegameId", savegameId},
                      {"key", key},
                      {"controller", controller},
                      {"action", action},
                      {"completion", completion}});
    // The new call stands last, so it is never the one dropped: with 65 calls, only the first is
    // erased.
    if (stored.size() > MAX_CALLS)
        stored.erase(stored.begin(), stored.end() - MAX_CALLS);
    // Stored before the id is handed out, so no call can be sent under an id that was not noted.
    ShareObjectStorage(RECORD).updateObject(stored);
    return requestId;
}

void UnfinishedCalls::close(const std::string& requestId) {
    closeWhere("requestId", requestId);
}

void UnfinishedCalls::markUnconfirmed(const std::string& requestId) {
    Json stored = calls();
    for (Json& call : stored)
        if (json::text(call, "requestId") == requestId)
            call["unconfirmed"] = true;
    ShareObjectStorage(RECORD).updateObject(stored);
}

void UnfinishedCalls::closeAll(const std::string& savegameId) {
    closeWhere("savegameId", savegameId);
}

std::vector<UnfinishedCalls::Call> UnfinishedCalls::of(const std::string& savegameId) {
    std::vector<Call> found;
    for (const Json& stored : calls())
        if (json::text(stored, "savegameId") == savegameId)
            found.push_back(callOf(stored));
    return found;
}

} // namespace velkaro
