#pragma once

#include <cstdint>
#include <string>

#include "app/GameIds.h"
#include "core/UserMoney.h"

// Knows how much experience completes a level, which machines and bonus games are open to the player, and what the
// server asks for opening a machine early. With `countDeals`, what a deal action makes free for now counts as open.
class LevelManager {
public:
    static LevelManager& manager();

    // Forgets every machine that was unlocked by payment.
    void resetManagerDataOnLogout();
    void resetLevelUnlockPrices();

    std::int64_t getExperienceForLevel(int level) const;

    void unlockGameplay(kGameplayId id);
    bool isGameplayUnlocked(kGameplayId id, bool countDeals) const;
    bool isGameplayLocked(kGameplayId id, bool countDeals) const { return !isGameplayUnlocked(id, countDeals); }
    bool isBonusGameUnlocked(kBonusGameId id, bool countDeals) const;
    bool isBonusGameLocked(kBonusGameId id, bool countDeals) const { return !isBonusGameUnlocked(id, countDeals); }

    // `kGameplayUndefined` when this level opens none.
    kGameplayId getAnyGameplayIdOpenedOnReachLevel(int level) const;

    UserMoney unlockPriceCoins;
    int unlockPriceGems = 0;
    int unlockPriceMoney = 0; // whole US dollars

private:
    LevelManager();
    void init();

    std::string unlockKeyPrefix;
};
