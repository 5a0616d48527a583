#include "backend/Replies.h"

#include "backend/Database.h"

#include <nlohmann/json.hpp>

namespace velkaro::backend {

namespace {

constexpr std::string_view REQUEST_ID = "requestId";
constexpr std::string_view REPEAT_ONLY = "repeatOnly";
/// With "repeatOnly": the revision of the savegame that the asking device held when it made the call.
constexpr std::string_view BASED_ON = "basedOn";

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

std::int64_t millisecondsOf(Time time) {
    return time.time_since_epoch().count();
}

/// What an account's calls have left in `replies`: how many are kept, and the highest revision of the savegame that a
/// forgotten one left, -1 while none is forgotten.
struct Book {
    std::int64_t kept = 0;
    std::int64_t forgottenUpTo = -1;
};

Book bookOf(Database& database, UserId user) {
    Rows rows = database.query("SELECT kept, forgotten_up_to FROM reply_books WHERE user_id = ?", user);
    if (!rows.next())
        return {};
    return {rows.integer64(0), rows.integer64(1)};
}

/// Forgets the calls that are older than a device may still ask about, and the oldest beyond the most that are kept.
/// Rows follow each other in the order of their calls, so the oldest come first, and a call of a clock that was set
/// back waits for those before it.
void forgetTheOldest(Database& database, UserId user, Book& book, Time now) {
    const std::int64_t oldestKept = millisecondsOf(now - REMEMBERED_FOR);
    while (book.kept > 0) {
        Rows oldest =
            database.query("SELECT id, applied_at, revision FROM replies WHERE user_id = ? ORDER BY id LIMIT 1", user);
        if (!oldest.next())
            break;
        if (oldest.integer64(1) >= oldestKept && book.kept <= MAX_REMEMBERED)
            break;
        const std::int64_t id = oldest.integer64(0);
        book.forgottenUpTo = std::max(book.forgottenUpTo, oldest.integer64(2));
        database.execute("DELETE FROM replies WHERE id = ?", id);
        --book.kept;
    }
}

void remember(Call& call, UserId user, const std::string& requestId, const Reply& reply, int revision) {
    Database& database = call.world.database;
    const std::int64_t appliedAt = millisecondsOf(call.now);
    if (call.answeredWithSavegame())
        database.execute("INSERT INTO replies (user_id, request_id, call, applied_at, revision) VALUES (?, ?, ?, ?, ?)",
                         user, requestId, call.name(), appliedAt, revision);
    else
        database.execute(
            "INSERT INTO replies (user_id, request_id, call, reply, applied_at, revision) VALUES (?, ?, ?, ?, ?, ?)",
            user, requestId, call.name(), json::write(reply.value()), appliedAt, revision);
    Book book = bookOf(database, user);
    ++book.kept;
    forgetTheOldest(database, user, book, call.now);
    database.execute("INSERT INTO reply_books VALUES (?, ?, ?) ON CONFLICT DO UPDATE SET kept = excluded.kept, "
                     "forgotten_up_to = excluded.forgotten_up_to",
                     user, book.kept, book.forgottenUpTo);
}

/// Whether a call that is not remembered may have been applied and forgotten since. Had it been applied, it would have
/// raised the savegame beyond the revision that the device held when it made the call: so when no call forgotten so
/// far had raised it beyond that, none was this one.
bool mayBeForgotten(Call& call, UserId user) {
    const std::int64_t forgottenUpTo = bookOf(call.world.database, user).forgottenUpTo;
    return forgottenUpTo >= 0 &&
           (!call.params.has(BASED_ON) || call.params.integer(BASED_ON, code::NO_PARAMS) < forgottenUpTo);
}

/// The refusal of a question about a call that is not remembered.
Refusal notRemembered(Call& call, UserId user) {
    if (mayBeForgotten(call, user))
        return {code::FORGOTTEN_REQUEST_ID, "This call may have been applied too long ago to be remembered"};
    return {code::NO_ID, "No such call was applied"};
}

} // namespace

bool isFirstOfItsId(Call& call) {
    return call.params.has(REQUEST_ID) && !mayBeForgotten(call, call.user());
}

Reply applyOnce(Call& call, Reply (*action)(Call&)) {
    const bool repeatOnly = call.params.has(REPEAT_ONLY) && call.params.flag(REPEAT_ONLY, code::NO_PARAMS);
    if (!call.params.has(REQUEST_ID)) {
        if (repeatOnly)
            throw Refusal(code::NO_ID, "No such call was applied");
        return action(call);
    }
    const std::string requestId = call.params.text(REQUEST_ID, code::INVALID_REQUEST_ID, MAX_REQUEST_ID_BYTES);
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
        throw notRemembered(call, user);
    Reply reply = action(call);
    if (const std::optional<int> revision = call.finish())
        remember(call, user, requestId, reply, *revision);
    return reply;
}

} // namespace velkaro::backend
