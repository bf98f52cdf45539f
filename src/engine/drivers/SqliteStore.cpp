/*
 * Keeps settings in one SQLite table and hands them to the cache it derives from. The constructor
 * opens the file and loads each row into `values`; if either step fails it empties the cache and
 * decides through `mayWrite` whether this run may write at all. Later `save` puts a batch of
 * changes into one transaction, reopening the connection if an earlier failure dropped it. Errors
 * travel as SQLite result codes up to the constructor or `save`, which log them.
 */
#include "engine/drivers/SqliteStore.h"

#include <filesystem>

#include <sqlite3.h>

#include "engine/Log.h"

namespace {

constexpr int kLockWaitMilliseconds = 1000;

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

// Empty if the SQL doesn't compile. Callers test for that and ask the connection for the reason.
Statement prepare(sqlite3* database, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
    return {statement, &sqlite3_finalize};
}

// Runs the statements of a semicolon-separated string in order and stops at the first that fails.
int execute(sqlite3* database, const char* sql) {
    return sqlite3_exec(database, sql, nullptr, nullptr, nullptr);
}

// These say nothing against the file, which the next launch may well read.
bool isPassingTrouble(int result) {
    return result == SQLITE_BUSY || result == SQLITE_FULL || result == SQLITE_IOERR || result == SQLITE_NOMEM;
}

// The text must be fetched before its length, as the fetch may convert the value and change its
// size. NULL becomes an empty string.
std::string textAt(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : "";
}

// The `value` column has no declared type, so SQLite keeps what was bound: an int comes back as an
// int, and the float 1.0 as a float, not as 1.
CachedStore::Value valueAt(sqlite3_stmt* row, int column) {
    switch (sqlite3_column_type(row, column)) {
        case SQLITE_INTEGER: return sqlite3_column_int(row, column);
        case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(row, column));
        default: return textAt(row, column);
    }
}

void bindAt(sqlite3_stmt* statement, int index, int value) {
    sqlite3_bind_int(statement, index, value);
}

void bindAt(sqlite3_stmt* statement, int index, float value) {
    sqlite3_bind_double(statement, index, value);
}

// SQLITE_STATIC makes SQLite keep the pointer instead of a copy, so the string must outlive the
// step. In `write` it belongs to `changes`, which does.
void bindAt(sqlite3_stmt* statement, int index, const std::string& value) {
    sqlite3_bind_text64(statement, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
}

} // namespace

// `sqlite3_close` refuses while a statement is unfinalized. `load` and `write` therefore hold
// theirs in locals, gone before `database` is reset.
void SqliteStore::Close::operator()(sqlite3* connection) const {
    sqlite3_close(connection);
}

SqliteStore::SqliteStore(std::string file) : path(std::move(file)) {
    const int result = open() == SQLITE_OK ? load() : sqlite3_errcode(database.get());
    if (result == SQLITE_OK) return;

    Log::warning("Cannot read the settings in " + path + ": " + sqlite3_errstr(result));
    database.reset();
    // A read that broke off halfway has already left some rows here.
    values.clear();
    // The game now runs on its defaults, and those must never land on top of what could not be read.
    mayWrite = !isPassingTrouble(result) && setAside();
}

int SqliteStore::open() {
    std::error_code ignored; // a folder that can't be made shows when the file is opened
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);

    sqlite3* connection = nullptr;
    const int result = sqlite3_open(path.c_str(), &connection);
    // Even a failed open usually yields a handle. It has to be owned before the check, to be
    // closed later and asked for its error code.
    database.reset(connection);
    if (result != SQLITE_OK) return result;

    // With a write-ahead log a flush needs no wait for the disk, and a crash can only lose whole flushes.
    sqlite3_busy_timeout(connection, kLockWaitMilliseconds);
    return execute(connection,
                   "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
                   "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
}

int SqliteStore::load() {
    const Statement rows = prepare(database.get(), "SELECT key, value FROM settings");
    if (!rows) return sqlite3_errcode(database.get());

    int result = SQLITE_OK;
    while ((result = sqlite3_step(rows.get())) == SQLITE_ROW) values[textAt(rows.get(), 0)] = valueAt(rows.get(), 1);
    return result == SQLITE_DONE ? SQLITE_OK : result;
}

// True if nothing is left at `path` that a fresh file could overwrite, which includes there having
// been no file. Names already taken are passed over: ".unreadable", then ".unreadable2",
// ".unreadable3".
bool SqliteStore::setAside() {
    std::error_code error;
    if (!std::filesystem::exists(path, error)) return !error;

    std::string aside = path + ".unreadable";
    for (int copy = 2; std::filesystem::exists(aside, error); ++copy)
        aside = path + ".unreadable" + std::to_string(copy);
    std::error_code ignored; // there may be no log
    // The log goes first and keeps the "-wal" ending, so it still belongs to the renamed file and
    // can't be taken for the log of a fresh one.
    std::filesystem::rename(path + "-wal", aside + "-wal", ignored);
    std::filesystem::rename(path, aside, error);
    return !error;
}

bool SqliteStore::save(const Values& changes) {
    int result = mayWrite ? SQLITE_OK : SQLITE_READONLY;
    if (result == SQLITE_OK && !database) result = open();
    if (result == SQLITE_OK) result = write(changes);
    if (result == SQLITE_OK) return true;

    // Closing rolls back, and the next flush starts afresh.
    Log::warning("Cannot save the settings in " + path + ": " + sqlite3_errstr(result));
    database.reset();
    return false;
}

int SqliteStore::write(const Values& changes) {
    // Takes the write lock at once, so a competing writer shows here, after the wait, and not
    // midway. Returning early leaves the transaction open for `save` to end by closing.
    if (const int result = execute(database.get(), "BEGIN IMMEDIATE"); result != SQLITE_OK) return result;
    const Statement insert = prepare(database.get(), "INSERT OR REPLACE INTO settings VALUES (?, ?)");
    if (!insert) return sqlite3_errcode(database.get());

    for (const auto& [key, value] : changes) {
        bindAt(insert.get(), 1, key);
        std::visit([&](const auto& typed) { bindAt(insert.get(), 2, typed); }, value);
        if (const int result = sqlite3_step(insert.get()); result != SQLITE_DONE) return result;
        // A statement that has been stepped takes no new bindings until it is reset.
        sqlite3_reset(insert.get());
    }
    return execute(database.get(), "COMMIT");
}
