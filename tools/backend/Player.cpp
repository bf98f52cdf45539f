/*
 * Holds one player's facts in a map loaded from the database on construction. Reads use the map,
 * while set and forget change the table first and then the map, so the two agree. A second object
 * for the same player has its own map and doesn't see later changes made through the first.
 */
#include "Player.h"

#include <algorithm>

#include "Database.h"
#include "Form.h"
#include "Seals.h"

namespace local {
namespace {

constexpr std::size_t kIdLength = 12;
// Far enough below the 64-bit limit that the sums in count can't overflow.
constexpr std::int64_t kLargestCount = 1'000'000'000'000'000'000;

} // namespace

std::string Player::unusedId(Database& database, std::int64_t now) {
    const std::string players = database.run("SELECT count(DISTINCT player) FROM facts")[0][0];
    return sha1(players + "@" + std::to_string(now)).substr(0, kIdLength);
}

Player::Player(Database& database, std::string id) : database(database), playerId(std::move(id)) {
    for (const auto& row : database.run("SELECT name, value FROM facts WHERE player = ?", {playerId})) {
        facts[row[0]] = row[1];
    }
}

std::string Player::holderOf(const std::string& name, const std::string& value) const {
    const auto rows = database.run("SELECT player FROM facts WHERE name = ? AND value = ? LIMIT 1", {name, value});
    return rows.empty() ? "" : rows[0][0];
}

void Player::arrive(std::int64_t now, std::int64_t level) {
    // Asked before anything is set, since a single fact makes the player known.
    if (!isKnown()) set("joinedAt", now);
    set("level", level);
    if (number("day") == now / kSecondsPerDay) return;

    // Must precede the count below, which writes a fact of the new day that this would erase.
    forget(kToday);
    set("day", now / kSecondsPerDay);
    count("days");
}

std::string Player::text(const std::string& name) const {
    return facts.contains(name) ? facts.at(name) : "";
}

std::int64_t Player::number(const std::string& name) const {
    return leadingInteger(text(name));
}

std::map<std::string, std::string> Player::group(const std::string& prefix) const {
    std::map<std::string, std::string> found;
    for (const auto& [name, value] : facts) {
        if (name.starts_with(prefix)) found[name.substr(prefix.size())] = value;
    }
    return found;
}

void Player::set(const std::string& name, const std::string& value) {
    // Spares a write, and means that setting an absent fact to empty text stores nothing.
    if (text(name) == value) return;
    database.run("REPLACE INTO facts VALUES (?, ?, ?)", {playerId, name, value});
    facts[name] = value;
}

void Player::forget(const std::string& prefix) {
    // instr takes the prefix literally, where LIKE would treat % and _ as wildcards.
    database.run("DELETE FROM facts WHERE player = ? AND instr(name, ?) = 1", {playerId, prefix});
    std::erase_if(facts, [&](const auto& fact) { return fact.first.starts_with(prefix); });
}

void Player::count(const std::string& name, std::int64_t amount) {
    if (amount <= 0) return;
    for (const std::string& counter : {name, kToday + name}) {
        set(counter, number(counter) + std::min(amount, kLargestCount - number(counter)));
    }
}

} // namespace local
