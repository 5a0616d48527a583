#pragma once

#include <SQLiteCpp/SQLiteCpp.h>
#include <SQLiteCpp/VariadicBind.h>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>

namespace velkaro::backend {

/// The rows of one query. It borrows a prepared statement, so the same query cannot run twice at once.
class Rows {
public:
    explicit Rows(SQLite::Statement& statement) : _statement(statement) {}
    ~Rows() { _statement.tryReset(); }

    Rows(const Rows&) = delete;
    Rows& operator=(const Rows&) = delete;

    [[nodiscard]] bool next() { return _statement.executeStep(); }
    [[nodiscard]] int integer(int column) const { return _statement.getColumn(column).getInt(); }
    [[nodiscard]] std::int64_t integer64(int column) const { return _statement.getColumn(column).getInt64(); }
    [[nodiscard]] std::string text(int column) const { return _statement.getColumn(column).getString(); }
    [[nodiscard]] bool isNull(int column) const { return _statement.getColumn(column).isNull(); }

private:
    SQLite::Statement& _statement;
};

/// The disk has no room to open or make the database.
class NoRoomForDatabase : public std::runtime_error {
public:
    NoRoomForDatabase(const std::string& what, std::optional<std::filesystem::path> setAside)
        : std::runtime_error(what), setAside(std::move(setAside)) {}

    /// Where a damaged database was moved before.
    std::optional<std::filesystem::path> setAside;
};

/// The server's one connection to its database, for one thread at a time. Statements are text literals with bound
/// values, prepared at their first use.
class Database {
public:
    /// Opens the database of a data folder, creating it or bringing its schema up to date. With `setAsideDamage`, a
    /// database that SQLite cannot read or whose check finds a fault is first moved aside with its log, as
    /// `backend.sqlite.damaged` (`.damaged.2` and on when that is taken), and a new one is made in its place. Throws
    /// `NoRoomForDatabase` when the disk has no room for it.
    explicit Database(const std::filesystem::path& dataFolder, bool setAsideDamage = false);

    /// The database's file in a data folder.
    static std::filesystem::path fileIn(const std::filesystem::path& dataFolder) {
        return dataFolder / "backend.sqlite";
    }

    /// Whether SQLite failed because the file is not a whole database.
    static bool isDamage(const SQLite::Exception& failure);

    /// Whether a call failed because the disk had no room for what it would write.
    static bool isDiskFull(const std::exception& failure);

    /// Where a damaged database was moved as this one was opened or, with `setAsideDamage`, at an earlier start while
    /// nobody has an account in this one since: the disk may have had no room for a new one, or the game was closed
    /// before the player began anew.
    [[nodiscard]] const std::optional<std::filesystem::path>& setAside() const { return _setAside; }

    template <typename... Values> [[nodiscard]] Rows query(const char* sql, const Values&... values) {
        SQLite::Statement& statement = prepared(sql);
        SQLite::bind(statement, values...);
        return Rows(statement);
    }

    template <typename... Values> [[nodiscard]] bool exists(const char* sql, const Values&... values) {
        return query(sql, values...).next();
    }

    /// Gives the number of rows changed.
    template <typename... Values> int execute(const char* sql, const Values&... values) {
        static_cast<void>(query(sql, values...).next());
        return _connection.getChanges();
    }

    /// Gives the id of the new row.
    template <typename... Values> std::int64_t insert(const char* sql, const Values&... values) {
        execute(sql, values...);
        return _connection.getLastInsertRowid();
    }

    /// Rolls back unless committed. A commit is on the disk when it returns.
    [[nodiscard]] SQLite::Transaction transaction() {
        return SQLite::Transaction(_connection, SQLite::TransactionBehavior::IMMEDIATE);
    }

    /// Copies the committed transactions from the log into the database file, as far as no reader holds them back.
    void checkpoint();

private:
    SQLite::Statement& prepared(const char* sql);
    void migrate();

    std::optional<std::filesystem::path> _setAside;
    SQLite::Database _connection;
    std::map<const char*, SQLite::Statement> _statements;
};

} // namespace velkaro::backend
