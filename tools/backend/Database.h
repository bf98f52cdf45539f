#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

struct sqlite3;

namespace local {

// An SQLite database with one table, `facts (player, name, value)`. Every failure is a std::runtime_error.
class Database {
public:
    using Row = std::vector<std::string>;

    explicit Database(const std::filesystem::path& file);

    std::vector<Row> run(const char* sql, std::initializer_list<std::string> arguments = {});

    // What `work` changes is kept whole, or not at all when it throws.
    void transact(const std::function<void()>& work);

private:
    [[noreturn]] void fail() const;

    std::filesystem::path file;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};

} // namespace local
