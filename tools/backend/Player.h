#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace local {

class Database;

// What the backend knows of one player, as named facts. Those whose names start with "today:" last until midnight UTC.
// The wallet and the level belong to the game: they are never sent back.
class Player {
public:
    static constexpr const char* kToday = "today:";
    static constexpr std::int64_t kSecondsPerDay = 24 * 60 * 60;

    static std::string unusedId(Database& database, std::int64_t now);

    Player(Database& database, std::string id);

    const std::string& id() const { return playerId; }
    // Another player of this backend, known or new.
    Player other(const std::string& id) const { return {database, id}; }
    std::string unusedId(std::int64_t now) const { return unusedId(database, now); }
    // Of some player who has the fact, or empty.
    std::string holderOf(const std::string& name, const std::string& value) const;
    bool isKnown() const { return !facts.empty(); }

    // Notes a request, which may be the first of all or the first of its day.
    void arrive(std::int64_t now, std::int64_t level);

    std::string text(const std::string& name) const;
    std::int64_t number(const std::string& name) const;

    // The facts whose names start so, by the rest of their names.
    std::map<std::string, std::string> group(const std::string& prefix) const;

    void set(const std::string& name, const std::string& value);
    void set(const std::string& name, std::int64_t value) { set(name, std::to_string(value)); }
    void forget(const std::string& prefix);

    // Raises a counter, and today's counter of the same name. Neither falls or wraps.
    void count(const std::string& name, std::int64_t amount = 1);

private:
    Database& database;
    std::string playerId;
    std::map<std::string, std::string> facts;
};

} // namespace local
