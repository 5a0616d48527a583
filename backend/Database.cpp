/*
 * Opens the backend's SQLite file in steps that build on one another: a damaged file is moved
 * aside if asked, a private empty file is made where there is none, the connection opens it, and
 * the schema is brought up to date. The constructor's initialisers carry the first three, and they
 * run in the order of the members in the header, so `_setAside` must stay declared before
 * `_connection`. Where a lack of disk space is recognised, it leaves as `NoRoomForDatabase` with
 * the path of the file moved aside, so the caller still learns of the move. Later calls go through
 * the header's templates, which share the statements that `prepared` keeps.
 */
#include "backend/Database.h"

#include "platform/core/Disk.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <fmt/core.h>
#include <sqlite3.h>
#include <unistd.h>

namespace velkaro::backend {

namespace fs = std::filesystem;

namespace {

// How long SQLite retries while another connection holds a lock before it fails with SQLITE_BUSY.
// It holds for the damage check as well as for the lasting connection.
constexpr int BUSY_TIMEOUT_MS = 5000;
/// The files that SQLite keeps beside a database, which belong with it.
constexpr std::array COMPANION_SUFFIXES = {"-wal", "-shm"};

// Step N turns schema version N into N + 1. Add steps; never change one that has been released.
constexpr std::array MIGRATIONS = {R"(
    CREATE TABLE users (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        display_name TEXT NOT NULL,
        is_guest INTEGER NOT NULL,
        last_login INTEGER NOT NULL);
    CREATE TABLE tokens (
        digest TEXT PRIMARY KEY,
        user_id INTEGER NOT NULL REFERENCES users) WITHOUT ROWID;
    CREATE TABLE identities (
        identity TEXT PRIMARY KEY,
        user_id INTEGER NOT NULL REFERENCES users) WITHOUT ROWID;
    CREATE INDEX identities_by_user ON identities (user_id);
    CREATE TABLE passwords (
        email TEXT PRIMARY KEY COLLATE NOCASE,
        username TEXT NOT NULL UNIQUE COLLATE NOCASE,
        digest TEXT NOT NULL,
        user_id INTEGER NOT NULL REFERENCES users) WITHOUT ROWID;
    CREATE TABLE savegames (
        user_id INTEGER PRIMARY KEY REFERENCES users,
        document TEXT NOT NULL);
    CREATE TABLE lineups (
        user_id INTEGER PRIMARY KEY REFERENCES users,
        level INTEGER NOT NULL,
        heroes TEXT NOT NULL);
    CREATE INDEX lineups_by_level ON lineups (level, user_id);
    CREATE TABLE scores (
        ranking_key TEXT NOT NULL,
        user_id INTEGER NOT NULL REFERENCES users,
        points INTEGER NOT NULL,
        reached_at INTEGER NOT NULL,
        PRIMARY KEY (ranking_key, user_id)) WITHOUT ROWID;
    CREATE TABLE receipts (
        order_id TEXT PRIMARY KEY,
        user_id INTEGER NOT NULL REFERENCES users) WITHOUT ROWID;
    CREATE TABLE revisions (
        name TEXT PRIMARY KEY,
        digest TEXT NOT NULL,
        revision INTEGER NOT NULL) WITHOUT ROWID;
)",
                                   R"(
    CREATE TABLE replies (
        id INTEGER PRIMARY KEY,
        user_id INTEGER NOT NULL REFERENCES users,
        request_id TEXT NOT NULL,
        call TEXT NOT NULL,
        reply TEXT);
    CREATE UNIQUE INDEX replies_by_request ON replies (user_id, request_id);
    CREATE INDEX replies_by_age ON replies (user_id, id);
)",
                                   R"(
    ALTER TABLE replies ADD COLUMN applied_at INTEGER;
    ALTER TABLE replies ADD COLUMN revision INTEGER;
    -- Neither is known of the calls kept so far: they count as made now, at the latest revision, which they are not
    -- beyond.
    UPDATE replies SET applied_at = unixepoch() * 1000,
        revision = coalesce((SELECT document ->> '$.__v' FROM savegames WHERE savegames.user_id = replies.user_id), 0);
    CREATE TABLE reply_books (
        user_id INTEGER PRIMARY KEY REFERENCES users,
        kept INTEGER NOT NULL,
        forgotten_up_to INTEGER NOT NULL);
    -- An account that has the most replies that were kept may have had older ones forgotten.
    INSERT INTO reply_books
        SELECT user_id, count(*), CASE WHEN count(*) >= 256 THEN max(revision) ELSE -1 END FROM replies GROUP BY user_id;
    -- Those of calls that change nothing are answered anew.
    DELETE FROM replies WHERE call IN ('users/me', 'rankings/rankingWithTarget', 'leaderboards/ranking');
    UPDATE reply_books SET kept = (SELECT count(*) FROM replies WHERE replies.user_id = reply_books.user_id);
)"};

// SQLite gives its log files the mode of the database, so the database is made private before SQLite sees it.
fs::path privateDatabaseFile(const fs::path& dataFolder, const std::optional<fs::path>& setAside) {
    // O_EXCL makes the call fail when the file is there, and that failure is passed over, so an
    // existing database keeps its content and its mode. A new file stays empty, which SQLite takes
    // for a database without tables at `user_version` 0.
    fs::path file = Database::fileIn(dataFolder);
    if (const int descriptor = ::open(file.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600); descriptor >= 0)
        ::close(descriptor);
    else if (errno == ENOSPC || errno == EDQUOT)
        throw NoRoomForDatabase("there is no room on the disk for " + file.string(), setAside);
    return file;
}

/// The database set aside last beside this file, when there is one.
std::optional<fs::path> latestAside(const fs::path& file) {
    // Walks `.damaged`, `.damaged.2`, `.damaged.3` and stops at the first name that is free. With
    // the first two present it gives `.damaged.2`; with none it gives nothing.
    std::optional<fs::path> latest;
    std::error_code error;
    for (int number = 1;; ++number) {
        fs::path aside = file.string() + ".damaged" + (number == 1 ? "" : "." + std::to_string(number));
        if (!fs::exists(aside, error))
            return latest;
        latest = std::move(aside);
    }
}

/// What is wrong with the database in this file, or nothing when it reads whole. A log left by a crash is applied
/// first, as at any opening, so a damaged log counts too.
std::optional<std::string> damageOf(const fs::path& file) {
    std::error_code error;
    // A missing file sets `error`, and an empty one is a database that was never filled. Neither
    // holds anything to set aside.
    if (fs::file_size(file, error) == 0 || error)
        return std::nullopt;
    try {
        // Opened for writing, because applying a leftover log changes the database file.
        SQLite::Database connection(file.string(), SQLite::OPEN_READWRITE, BUSY_TIMEOUT_MS);
        SQLite::Statement check(connection, "PRAGMA quick_check");
        // The check gives a single row "ok" for a whole database and otherwise a row for each
        // fault, of which the first is enough.
        while (check.executeStep())
            if (std::string fault = check.getColumn(0).getString(); fault != "ok")
                return fault;
        return std::nullopt;
    } catch (const SQLite::Exception& failure) {
        // Other failures, such as a lock that outlasts the timeout, say nothing about the content.
        // They are thrown on, so that a whole database is not moved aside for them.
        if (Database::isDamage(failure))
            return failure.what();
        throw;
    }
}

// Must run before the lasting connection opens, as it renames the file. The connection of the
// check is closed by the time `damageOf` returns.
std::optional<fs::path> setAsideIfDamaged(const fs::path& dataFolder, bool setAsideDamage) {
    const fs::path file = Database::fileIn(dataFolder);
    const auto damage = setAsideDamage ? damageOf(file) : std::nullopt;
    if (!damage)
        return std::nullopt;
    const fs::path aside = disk::asideName(file);
    fs::rename(file, aside);
    // A log left behind would lie beside the new database under the name SQLite looks for. Moved
    // along as `-wal` and `-shm` of the new name, it still belongs to the damaged file.
    for (const char* suffix : COMPANION_SUFFIXES) {
        std::error_code error;
        if (fs::path companion = file.string() + suffix; fs::exists(companion, error))
            fs::rename(companion, aside.string() + suffix);
    }
    log::error("The database {} is damaged ({}): it was set aside as {}, and a new one made", file.string(), *damage,
               aside.string());
    return aside;
}

} // namespace

Database::Database(const fs::path& dataFolder, bool setAsideDamage)
    : _setAside(setAsideIfDamaged(dataFolder, setAsideDamage)),
      _connection(privateDatabaseFile(dataFolder, _setAside).string(), SQLite::OPEN_READWRITE, BUSY_TIMEOUT_MS) {
    try {
        // Closing checkpoints the log into the database and removes it, so that a stopped server's folder is backed
        // up by a copy of backend.sqlite alone.
        _connection.exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON");
        migrate();
    } catch (const std::exception& failure) {
        // A full disk can also surface as an I/O error, which `isDiskFull` does not count; the
        // system's error number tells it then.
        if (isDiskFull(failure) || ::sqlite3_system_errno(_connection.getHandle()) == ENOSPC)
            throw NoRoomForDatabase(
                fmt::format("there is no room on the disk for {} ({})", _connection.getFilename(), failure.what()),
                _setAside);
        throw;
    }
    // Reports an earlier move only while `users` is empty. Once the first account exists, an old
    // damaged file is no longer brought up at the next start.
    if (setAsideDamage && !_setAside && !_connection.execAndGet("SELECT EXISTS (SELECT 1 FROM users)").getInt())
        _setAside = latestAside(fileIn(dataFolder));
}

// A file cut short is told by the extended code alone: its primary code, SQLITE_IOERR, also stands
// for failures of the disk itself.
bool Database::isDamage(const SQLite::Exception& failure) {
    const int code = failure.getErrorCode();
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || failure.getExtendedErrorCode() == SQLITE_IOERR_SHORT_READ;
}

bool Database::isDiskFull(const std::exception& failure) {
    const auto* sqlite = dynamic_cast<const SQLite::Exception*>(&failure);
    return sqlite && sqlite->getErrorCode() == SQLITE_FULL;
}

// The map compares addresses, not texts, so `sql` must be a literal or other text that stays
// unchanged at its address. A buffer filled with another query would get the old statement back.
// Map nodes do not move, so a `Rows` keeps a valid reference while further statements are added.
SQLite::Statement& Database::prepared(const char* sql) {
    return _statements.try_emplace(sql, _connection, sql).first->second;
}

// PASSIVE waits for no reader or writer; what it cannot copy stays in the log for a later
// checkpoint.
void Database::checkpoint() {
    _connection.exec("PRAGMA wal_checkpoint(PASSIVE)");
}

// The transaction takes the write lock before the version is read, so two processes cannot both
// run the same step. If a step throws, the steps before it are rolled back too, along with the
// version.
void Database::migrate() {
    SQLite::Transaction migration = transaction();
    const std::size_t version = _connection.execAndGet("PRAGMA user_version").getUInt();
    if (version > MIGRATIONS.size())
        throw StartError(_connection.getFilename() + " was written by a newer version of the backend");
    // A new file starts at 0 and runs all the steps; one at version 1 runs `MIGRATIONS[1]` and
    // `MIGRATIONS[2]` and ends at 3.
    for (std::size_t step = version; step < MIGRATIONS.size(); ++step) {
        _connection.exec(MIGRATIONS[step]);
        _connection.exec("PRAGMA user_version = " + std::to_string(step + 1));
    }
    migration.commit();
}

} // namespace velkaro::backend
