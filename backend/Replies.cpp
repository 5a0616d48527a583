#include "backend/Replies.h"

#include "backend/Database.h"

#include <nlohmann/json.hpp>

namespace velkaro::backend {

namespace {

constexpr std::string_view REQUEST_ID = "requestId";
constexpr std::string_view REPEAT_ONLY = "repeatOnly";
constexpr std::size_t MAX_REQUEST_ID_BYTES = 64;

struct Remembered {
    std::string callName;
    /// Nothing for a reply that was the savegame, which is answered as it stands now.
    std::optional<std::string> reply;
};

std::optional<Remembered> recall(Database& database, UserId user, const std::string& requestId) {
    Rows rows = database.query("SELECT call, reply FROM replies WHERE user_id = ? AND request_id = ?", user, requestId);
    if (!rows.next())
        return std::nullopt;
    Remembered remembered{rows.text(0), std::nullopt};
    if (!rows.isNull(1))
        remembered.reply = rows.text(1);
    return remembered;
}

void remember(Call& call, UserId user, const std::string& requestId, const Reply& reply) {
    Database& database = call.world.database;
    if (call.answeredWithSavegame())
        database.execute("INSERT INTO replies (user_id, request_id, call) VALUES (?, ?, ?)", user, requestId,
                         call.name());
    else
        database.execute("INSERT INTO replies (user_id, request_id, call, reply) VALUES (?, ?, ?, ?)", user, requestId,
                         call.name(), json::write(reply.value()));
    database.execute("DELETE FROM replies WHERE user_id = ?1 AND id <= (SELECT id FROM replies WHERE user_id = ?1 "
                     "ORDER BY id DESC LIMIT 1 OFFSET ?2)",
                     user, MAX_REMEMBERED);
}

} // namespace

Reply applyOnce(Call& call, Reply (*action)(Call&)) {
    const bool repeatOnly = call.params.has(REPEAT_ONLY) && call.params.flag(REPEAT_ONLY, code::NO_PARAMS);
    if (!call.params.has(REQUEST_ID)) {
        if (repeatOnly)
            throw Refusal(code::NO_ID, "No such call was applied");
        return action(call);
    }
    const std::string requestId = call.params.text(REQUEST_ID, code::NO_ID, MAX_REQUEST_ID_BYTES);
    const UserId user = call.user();
    if (const std::optional<Remembered> remembered = recall(call.world.database, user, requestId)) {
        if (remembered->callName != call.name())
            throw Refusal(code::NO_ID, "This request id belongs to another call");
        if (!remembered->reply) {
            call.savegame();
            return call.document();
        }
        return Json::parse(*remembered->reply);
    }
    if (repeatOnly)
        throw Refusal(code::NO_ID, "No such call was applied");
    Reply reply = action(call);
    remember(call, user, requestId, reply);
    return reply;
}

} // namespace velkaro::backend
