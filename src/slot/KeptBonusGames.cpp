#include "slot/KeptBonusGames.h"

#include <algorithm>
#include <utility>

#include "backend/JsonLists.h"
#include "core/Drive.h"
#include "core/HelperJSON.h"
#include "core/Json.h"

namespace {

constexpr const char* kKeptKey = "Plexora:wongames"; // a JSON array of objects, one for each game

KeptBonusGames::Game read(const rapidjson::Value& object) {
    return {
        .id = HelperJSON::getInt(object, "id"),
        .bonusGameId = static_cast<kBonusGameId>(HelperJSON::getInt(object, "game", kBonusGameUndefined)),
        .machine = static_cast<kGameplayId>(HelperJSON::getInt(object, "machine", kGameplayUndefined)),
        .totalBet = HelperJSON::getInt64(object, "bet"),
        .level = HelperJSON::getInt(object, "level", 1),
        .bonusPoints = HelperJSON::getInt(object, "points"),
        .pricePaid = HelperJSON::getInt(object, "price"),
        .experience = HelperJSON::getInt64(object, "experience"),
        .coinsSoFar = HelperJSON::getInt64(object, "coins"),
    };
}

void write(rapidjson::Document& list, const KeptBonusGames::Game& game) {
    auto& allocator = list.GetAllocator();
    rapidjson::Value object(rapidjson::kObjectType);
    object.AddMember("id", game.id, allocator)
        .AddMember("game", static_cast<int>(game.bonusGameId), allocator)
        .AddMember("machine", static_cast<int>(game.machine), allocator)
        .AddMember("bet", game.totalBet, allocator)
        .AddMember("level", game.level, allocator)
        .AddMember("points", game.bonusPoints, allocator)
        .AddMember("price", game.pricePaid, allocator)
        .AddMember("experience", game.experience, allocator)
        .AddMember("coins", game.coinsSoFar, allocator);
    list.PushBack(object, allocator);
}

} // namespace

KeptBonusGames& KeptBonusGames::manager() {
    static KeptBonusGames instance;
    return instance;
}

KeptBonusGames::KeptBonusGames() {
    const rapidjson::Document list = HelperJSON::parse(tarvol::Drive::shared().getString(kKeptKey, "[]"));
    for (const rapidjson::Value& object : objectsIn(list)) {
        leftOver.push_back(read(object));
        nextId = std::max(nextId, leftOver.back().id + 1);
    }
}

int KeptBonusGames::keep(Game game) {
    game.id = nextId++;
    kept.push_back(game);
    store();
    return game.id;
}

void KeptBonusGames::handOverPoints(int id) {
    const auto game = std::ranges::find(kept, id, &Game::id);
    if (game == kept.end() || game->bonusPoints == 0) return;
    game->bonusPoints = 0;
    store();
}

void KeptBonusGames::keepCoinsSoFar(int id, std::int64_t coins) {
    const auto game = std::ranges::find(kept, id, &Game::id);
    if (game == kept.end() || game->coinsSoFar == coins) return;
    game->coinsSoFar = coins;
    store();
}

// With the next save, which the game's report makes at once: the two go to the disk together.
void KeptBonusGames::forget(int id) {
    if (std::erase_if(kept, [id](const Game& game) { return game.id == id; }) > 0) store(false);
}

// Each goes from the store as it is settled, so that the save of what it pays, which its report makes at once, holds
// both: a process that ends in between neither loses it nor settles it again.
void KeptBonusGames::settleLeftOver(const std::function<void(const Game&)>& settle) {
    while (!leftOver.empty()) {
        const Game game = leftOver.front();
        leftOver.erase(leftOver.begin());
        store(false);
        settle(game);
    }
}

// At once, as what is kept must outlive a process that ends before the next save.
void KeptBonusGames::store(bool isNow) const {
    rapidjson::Document list(rapidjson::kArrayType);
    for (const Game& game : leftOver) write(list, game);
    for (const Game& game : kept) write(list, game);
    if (isNow) return HelperJSON::storeNow(kKeptKey, list);
    tarvol::Drive::shared().setString(kKeptKey, HelperJSON::write(list));
}
