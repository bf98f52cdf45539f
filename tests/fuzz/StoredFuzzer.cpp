#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>

#include <sys/wait.h>
#include <unistd.h>

#include "app/CfgGameplay.h"
#include "core/Json.h"
#include "core/Saturate.h"
#include "core/UserStoreManager.h"
#include "engine/headless/MemoryStore.h"
#include "fuzz/JsonMutator.h"
#include "support/Game.h"

namespace {

constexpr const char* kPrefix = "jrw:";
constexpr const char* kCoinsLow = "Plexora:coins";
constexpr const char* kCoinsHigh = "Plexora:coinsH";
constexpr int kSpins = 3;
constexpr double kSecondsOfASpin = 6;
// Far above what three spins at the first level, a few kept games at that level's bets and a few kept gifts in their
// ranges can pay, and far below what a value taken as it was stored gives.
constexpr std::int64_t kMostCoinsFromAStart = 1'000'000'000;
constexpr int kMostOfACountFromAStart = 100'000; // gems, bonus points and each kind of boost

// The settings as the input names them: a number as an int setting, anything else as the text of a setting.
std::shared_ptr<MemoryStore> storeOf(const rapidjson::Value& settings) {
    const auto store = std::make_shared<MemoryStore>();
    if (!settings.IsObject()) return store;
    for (const auto& member : settings.GetObject()) {
        const std::string key = kPrefix + std::string(member.name.GetString(), member.name.GetStringLength());
        if (member.value.IsInt()) {
            store->setInt(key, member.value.GetInt());
        } else if (member.value.IsString()) {
            store->setString(key, {member.value.GetString(), member.value.GetStringLength()});
        } else {
            store->setString(key, HelperJSON::write(member.value));
        }
    }
    return store;
}

// The coins that the settings hold with their owed part, as a new player's if they hold none.
std::int64_t storedCoins(const MemoryStore& store) {
    const int low = store.getInt(kPrefix + std::string(kCoinsLow), CfgGameplay::UserDefaultCoinsAmount_Low());
    const std::int64_t high = store.getInt(kPrefix + std::string(kCoinsHigh), 0);
    return high << 32 | static_cast<std::uint32_t>(low);
}

// A count that the settings hold with its owed part, or what a new player starts with.
int storedCount(const MemoryStore& store, const std::string& key, int fallback) {
    return store.getInt(kPrefix + key, fallback);
}

void abortIfGrown(const char* what, std::int64_t after, std::int64_t most) {
    if (after <= most) return;
    std::fprintf(stderr, "the %s grew from nothing: %lld, more than %lld\n", what, static_cast<long long>(after),
                 static_cast<long long>(most));
    std::abort();
}

// Starts a game on the settings, goes to a machine and spins. Whatever they hold, nothing crashes or hangs, and the
// coins grow by no more than the spins and the kept games could pay.
void play(const std::string& input) {
    const rapidjson::Document settings = HelperJSON::parse(input);
    const std::shared_ptr<MemoryStore> store = storeOf(settings);
    const std::int64_t most = saturatingAdd(storedCoins(*store), kMostCoinsFromAStart);
    const auto mostOf = [&store](const std::string& key, int fallback) {
        return saturatingAdd(std::max(storedCount(*store, key, fallback), fallback), kMostOfACountFromAStart);
    };
    const int mostGems = mostOf("Plexora:gems", CfgGameplay::UserDefaultGemsAmount());
    const int mostPoints = mostOf("Plexora:bonusPoints", CfgGameplay::UserDefaultBonusPointsAmount());
    const int mostBoosts =
        std::max({mostOf("Plexora:boost2x", 0), mostOf("Plexora:boost3x", 0), mostOf("Plexora:boost5x", 0)});
    Game game{{.level = 1, .store = store, .expectedWarnings = {""}}}; // every warning passes
    game.openMachine(kGameplayQuenvath);
    for (int spin = 0; spin < kSpins; ++spin) {
        if (game.shows("btn-spin.png")) game.tap("btn-spin.png");
        game.wait(kSecondsOfASpin);
    }
    const UserStoreManager& wallet = UserStoreManager::manager();
    const UserCurrency& owed = wallet.getOwed();
    abortIfGrown("coins", saturatingAdd(wallet.getCoinsAmount().value, owed.coins.value), most);
    abortIfGrown("gems", saturatingAdd(wallet.getGemsAmount(), owed.gems), mostGems);
    abortIfGrown("bonus points", saturatingAdd(wallet.getBonusPointsAmount(), owed.bonusPoints), mostPoints);
    for (const kBoostType boost : {kBoostType2x, kBoostType3x, kBoostType5x}) {
        abortIfGrown("boosts", wallet.getBoostCounts(boost), mostBoosts);
    }
}

} // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(char* data, std::size_t size, std::size_t maxSize, unsigned seed) {
    return mutateJsonInPlace(data, size, maxSize, seed);
}

// A process can hold one game, and its singletons read the settings once: each input starts one of its own, which ends
// without the exit handlers of the fuzzer's.
extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    const std::string input(data, size);
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        try {
            play(input);
        } catch (const std::exception& error) {
            std::fprintf(stderr, "%s\n", error.what());
            _exit(1);
        }
        _exit(0);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        std::abort();
    return 0;
}
