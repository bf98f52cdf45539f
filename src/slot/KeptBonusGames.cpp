#include "slot/KeptBonusGames.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string>
#include <utility>

#include "app/AppMain.h"
#include "app/CfgGameplay.h"
#include "backend/JsonLists.h"
#include "core/Drive.h"
#include "core/HelperJSON.h"
#include "core/Json.h"
#include "core/KeptInRange.h"
#include "core/PlexoraBasicGateway.h"
#include "engine/Log.h"
#include "machines/Machines.h"
#include "slot/BetsManager.h"
#include "slot/RewardManager.h"

namespace {

constexpr const char* kKeptKey = "Plexora:wongames"; // a JSON array of objects, one for each game
constexpr const char* kWarningTitle = "KeptBonusGames";
// A round pays at most the game's base coins; no game has nearly so many rounds.
constexpr int kMostRoundsGathered = 100;

// What the settings hold is checked against what a spin or a purchase can keep: the machines' tables for a game that
// was won, the price list for one that was bought.
struct Limits {
    Limits() {
        const MachineLimits& machines = machineLimits();
        largestLevel = machines.largestBonusLevel;
        mostPoints = machines.mostBonusPicks;
    }

    int largestLevel;
    int mostPoints;
};

// The largest bet that the player can place on the machine, or on any if it is not known. Levels never go down, so the
// level that won the game allowed no more.
std::int64_t largestBetOn(kGameplayId machine) {
    int lines = machineLimits().mostLines;
    if (const MachineDefinition* definition = findMachine(machine)) {
        lines = definition->lines;
        for (const int choice : definition->lineChoices) lines = std::max(lines, choice);
    }
    const int level = PlexoraBasicGateway::gateway().getLevel();
    return (BetsManager::manager().getBetMaxValue(level) * lines).value;
}

bool isBonusGame(kBonusGameId id) {
    return id == kBonusGameJackpot || CfgGameplay::getDearestBonusGamePlayPrice(id) > 0;
}

// Brings the field into its range, and says so.
template <class T>
T inRange(T value, T lowest, T highest, const char* field) {
    return keptInRange(kWarningTitle, std::string("game's ") + field, value, lowest, highest);
}

// None for what is no game that was kept. The id is not read: a new process numbers what it takes up afresh.
std::optional<KeptBonusGames::Game> read(const rapidjson::Value& object) {
    static const Limits limits;
    KeptBonusGames::Game game{
        .bonusGameId = static_cast<kBonusGameId>(HelperJSON::getInt(object, "game", kBonusGameUndefined)),
        .machine = static_cast<kGameplayId>(HelperJSON::getInt(object, "machine", kGameplayUndefined)),
    };
    if (!object.IsObject() || !isBonusGame(game.bonusGameId)) {
        AppMain::WARNING(kWarningTitle, "a kept game that is no bonus game is dropped: " + HelperJSON::write(object));
        return std::nullopt;
    }
    const int dearest = CfgGameplay::getDearestBonusGamePlayPrice(game.bonusGameId);
    game.pricePaid = inRange(HelperJSON::getInt(object, "price"), 0, dearest, "price");
    if (game.pricePaid > 0) { // a bought game is played out from its start, at its starting multiplier
        game.experience = inRange(HelperJSON::getInt64(object, "experience"), std::int64_t{0},
                                  std::numeric_limits<std::int64_t>::max(), "experience");
        game.level = inRange(HelperJSON::getInt(object, "level", 1), 0, 1, "level");
        const std::int64_t mostGathered =
            std::int64_t{RewardManager::manager().bonusgameGetBaseCoinsValue(game.bonusGameId)} * kMostRoundsGathered;
        game.coinsSoFar = inRange(HelperJSON::getInt64(object, "coins"), std::int64_t{0}, mostGathered, "coins");
        return game;
    }
    if (game.machine != kGameplayUndefined && !findMachine(game.machine)) {
        AppMain::WARNING(kWarningTitle, "a kept game's machine " + std::to_string(game.machine) + " is no machine");
        game.machine = kGameplayUndefined;
    }
    game.totalBet = inRange(HelperJSON::getInt64(object, "bet"), std::int64_t{0}, largestBetOn(game.machine), "bet");
    game.level = inRange(HelperJSON::getInt(object, "level", 1), 1, limits.largestLevel, "level");
    game.bonusPoints = inRange(HelperJSON::getInt(object, "points"), 0, limits.mostPoints, "points");
    return game;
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
    if (!list.IsArray()) AppMain::WARNING(kWarningTitle, "the kept games are no list, and are dropped");
    for (const rapidjson::Value& object : elementsIn(list)) {
        std::optional<Game> game = read(object);
        if (!game) continue;
        game->id = nextId++;
        leftOver.push_back(*game);
    }
    if (!list.IsArray() || std::ssize(leftOver) < std::ssize(elementsIn(list))) store(); // without what was dropped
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
        tarvol::Drive::shared().saveTogether([&] {
            const Game game = leftOver.front();
            leftOver.erase(leftOver.begin());
            store(false);
            Log::info("Settling a bonus game that the last run of the game left: game " +
                      std::to_string(game.bonusGameId) +
                      (game.pricePaid > 0 ? ", bought for " + std::to_string(game.pricePaid) + " bonus points"
                                          : ", won on machine " + std::to_string(game.machine)));
            settle(game);
        });
    }
}

// At once, as what is kept must outlive a process that ends before the next save; or, where what lets it go is saved
// at once itself, with that.
void KeptBonusGames::store(bool isNow) const {
    rapidjson::Document list(rapidjson::kArrayType);
    for (const Game& game : leftOver) write(list, game);
    for (const Game& game : kept) write(list, game);
    if (isNow) return HelperJSON::storeNow(kKeptKey, list);
    tarvol::Drive::shared().setString(kKeptKey, HelperJSON::write(list));
}
