#pragma once

#include <cstdint>

#include "core/UserCurrency.h"
#include "core/UserMoney.h"

enum kBonusGameId : int;
enum kGameplayId : int;

// Turns bets, levels and the results of bonus games into coins and experience, scaled by whatever deal applies to the
// game being played.
class RewardManager {
public:
    static RewardManager& manager();

    void init();
    void resetManagerData() { init(); }

    // Take up the deals' scales for a game that is opening.
    void setGameplayStates(kGameplayId id);
    void setBonusGameStates(kBonusGameId id);

    // The backend's reward if it has set one, or else coins by the player's level.
    UserCurrency getLevelUpRewards() const;
    int getLevelUpDoubleGemsPrice() const { return levelUpDoubleGemsPrice; }
    void setLevelUpRewards(const UserCurrency& rewards, int doubleGemsPrice);
    void resetLevelUpRewards();

    UserMoney coinsBaseWinScale(UserMoney coins) const;
    UserMoney coinsBoostsScale(UserMoney coins) const;

    std::int64_t experienceOnGameplayByCoins(UserMoney coins, kGameplayId id) const;
    std::int64_t experienceOnGameplayForSlotMachineSymbol(UserMoney coins, kGameplayId id) const;
    std::int64_t experienceOnPlayBonusGame(int count) const;
    // What one spin can owe at the most, its bet's stars and its experience symbols together, at the player's level. A
    // deal's scale counts as it is now: at a start none is known yet, as the backend tells the deals afresh and sets
    // no largest, so what a deal added to a spin that a process left unsettled may be clipped.
    std::int64_t largestExperienceOfASpin() const;

    // The base values are settings, and outlast a reset.
    int bonusgameGetBaseCoinsValue(kBonusGameId id) const;
    void bonusgameSetBaseCoinsValue(kBonusGameId id, int value);
    // The share `pick / itemsCount` of the base value. A pick of 0 or less is drawn at random.
    UserMoney bonusgameGetCoinsRewardInRound(kBonusGameId id, int pick, int itemsCount) const;
    UserCurrency bonusgameGetWheelOfFortuneReward(int sector, bool applyWheelGift) const;

private:
    RewardManager() { init(); }

    double coinsScale;
    double experienceScale;
    double bonusGameScale;
    UserCurrency levelUpRewards;
    int levelUpDoubleGemsPrice;
};
