/*
 * Decides what is open to the player from three sources: the level reached, unlock marks kept in
 * Drive, and deals that are running. Marks are written under a prefix that holds the current
 * generation, and init rebuilds that prefix whenever the generation changes. The experience for a
 * level is its median bet times a number of bets.
 */
#include "economy/LevelManager.h"

#include <cmath>

#include "app/CfgGameplay.h"
#include "core/Drive.h"
#include "core/PlexoraBasicGateway.h"
#include "economy/DealsManager.h"
#include "slot/BetsManager.h"

namespace {

// Unlocks are stored by generation, so that starting a new one forgets them all.
constexpr auto kGenerationKey = "isGameplayUnlocked:version";
// Marks under this prefix are read here but not written.
constexpr auto kOldUnlockKeyPrefix = "Plexora:isLevelUnlocked:";

int unlockGeneration() {
    return tarvol::Drive::shared().getInt(kGenerationKey, 1);
}

bool isMarkedUnlocked(const std::string& keyPrefix, kGameplayId id) {
    return tarvol::Drive::shared().getInt(keyPrefix + std::to_string(id), 0) == 1;
}

// How many median bets complete the level.
int betsForLevel(int level) {
    const auto l = static_cast<float>(level);
    // Level 4 needs 4 + 4 + 2 = 10 bets and level 20 needs 16 + 8 = 24. The max keeps a negative
    // level out of the square root.
    const auto bets = static_cast<int>(level <= 10 ? l + 4 + std::sqrt(std::max(l, 0.0f)) : std::floor(l * 0.8f) + 8);
    // Past 100 bets the growth nearly stops: level 200 would need 168, but gets 4 + 100 = 104.
    return bets > 100 ? static_cast<int>(std::floor(l / 50) + 100) : bets;
}

} // namespace

LevelManager& LevelManager::manager() {
    static LevelManager instance;
    return instance;
}

LevelManager::LevelManager() {
    init();
}

void LevelManager::init() {
    unlockKeyPrefix = "isGameplayUnlocked:v" + std::to_string(unlockGeneration()) + ":";
    resetLevelUnlockPrices();
}

void LevelManager::resetManagerDataOnLogout() {
    // Old marks stay in Drive under keys that are no longer looked up. The init that follows is
    // needed, as the prefix in memory still names the previous generation.
    tarvol::Drive::shared().setInt(kGenerationKey, unlockGeneration() + 1);
    init();
}

void LevelManager::resetLevelUnlockPrices() {
    unlockPriceCoins = UserMoney::ZERO;
    unlockPriceGems = 0;
    unlockPriceMoney = 0;
}

std::int64_t LevelManager::getExperienceForLevel(int level) const {
    return (BetsManager::manager().getMedianTotalBet(level) * betsForLevel(level)).value;
}

void LevelManager::unlockGameplay(kGameplayId id) {
    if (id != kGameplayUndefined) tarvol::Drive::shared().setInt(unlockKeyPrefix + std::to_string(id), 1);
}

bool LevelManager::isGameplayUnlocked(kGameplayId id, bool countDeals) const {
    // Reaching the level is enough by itself; no mark is written for it.
    if (PlexoraBasicGateway::gateway().getLevel() >= CfgGameplay::cfg().getLevelUnlockOnGainLevel(id)) return true;
    if (isMarkedUnlocked(unlockKeyPrefix, id) || isMarkedUnlocked(kOldUnlockKeyPrefix, id)) return true;
    return countDeals && DealsManager::manager().daGetGameplayIsFreegame(id);
}

bool LevelManager::isBonusGameUnlocked(kBonusGameId id, bool countDeals) const {
    if (id == kBonusGameNineCards || id == kBonusGameWheelOfFortune || id == kBonusGameJackpot) return true;
    if (countDeals && DealsManager::manager().daGetBonusgameIsFreegame(id)) return true;

    const auto& owners = CfgGameplay::cfg().gameplayByBonusGame;
    const auto owner = owners.find(id);
    // Deals on the owning machine don't open its bonus game, hence the false; only a deal on the
    // bonus game itself does, above. A bonus game without an owner stays locked.
    return owner != owners.end() && owner->second != kGameplayUndefined && isGameplayUnlocked(owner->second, false);
}

kGameplayId LevelManager::getAnyGameplayIdOpenedOnReachLevel(int level) const {
    const CfgGameplay& config = CfgGameplay::cfg();
    for (const kGameplayId id : config.gameplayIds) {
        // The level must match exactly, and the first match in the configured order wins.
        if (config.getLevelUnlockOnGainLevel(id) == level) return id;
    }
    return kGameplayUndefined;
}
