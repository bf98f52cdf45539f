/*
 * Wraps one SQLite connection: opening it prepares the table, and statements then go through one
 * method that binds, steps and collects rows as text. A transaction is a callback between BEGIN
 * and COMMIT, so it can't be nested in another.
 */
#include "Database.h"

#include <stdexcept>

#include <sqlite3.h>

namespace local {
namespace {

constexpr int kBusyMilliseconds = 2000;

Database::Row readRow(sqlite3_stmt* statement) {
    Database::Row row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        const unsigned char* text = sqlite3_column_text(statement, column);
        // An SQL NULL becomes an empty string, so callers can't tell the two apart.
        row.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
    }
    return row;
}

} // namespace

Database::Database(const std::filesystem::path& file) : file(file), connection(nullptr, sqlite3_close) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(file.c_str(), &opened);
    // SQLite usually hands out a connection even when opening fails. It is owned before the check
    // so that it gets closed, and because fail() reads the message from it.
    connection.reset(opened);
    if (result != SQLITE_OK) fail();

    sqlite3_busy_timeout(opened, kBusyMilliseconds);
    // Every spin is a transaction, and none should wait for the disk.
    run("PRAGMA journal_mode = WAL");
    run("PRAGMA synchronous = NORMAL");
    run("CREATE TABLE IF NOT EXISTS facts (player TEXT, name TEXT, value TEXT, PRIMARY KEY (player, name))");
}

std::vector<Database::Row> Database::run(const char* sql, std::initializer_list<std::string> arguments) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(connection.get(), sql, -1, &statement, nullptr) != SQLITE_OK) fail();
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalizer(statement, sqlite3_finalize);

    int place = 0;
    // The null destructor means that SQLite does not copy the text. The arguments outlive the
    // statement, which is finalized before this method returns.
    for (const std::string& argument : arguments) sqlite3_bind_text(statement, ++place, argument.c_str(), -1, nullptr);

    std::vector<Row> rows;
    int result = 0;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) rows.push_back(readRow(statement));
    if (result != SQLITE_DONE) fail();
    return rows;
}

void Database::transact(const std::function<void()>& work) {
    // IMMEDIATE takes the write lock now, so work that reads first and writes later can't find
    // another writer in between.
    run("BEGIN IMMEDIATE");
    try {
        work();
        run("COMMIT");
    } catch (...) {
        // Not through run(), which could throw and hide the error that led here.
        sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void Database::fail() const {
    throw std::runtime_error(file.string() + ": " + sqlite3_errmsg(connection.get()));
}

} // namespace local
