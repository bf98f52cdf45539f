/*
 * Works out what the player earns: coins and experience from spins, level-up packages, and bonus
 * game payouts. The deal scales are stored by the two state setters and stay in force until the
 * next call, so they must be set for a machine or bonus game before its rewards are asked for.
 * Boost rates and the player's level are instead looked up on every call. Bonus game payouts all
 * start from one base value, which is already scaled when it is read.
 */
#include "slot/RewardManager.h"

#include <algorithm>
#include <string>

#include "app/AppMain.h"
#include "app/CfgGameplay.h"
#include "app/GameIds.h"
#include "core/Drive.h"
#include "core/Helper.h"
#include "core/PlexoraBasicGateway.h"
#include "core/Saturate.h"
#include "economy/DealsManager.h"
#include "economy/GiftManager.h"
#include "machines/Machines.h"
#include "slot/BetsManager.h"
#include "slot/SpellbookManager.h"

using tarvol::Helper;

namespace {

constexpr int kLevelUpCoinsPerLevel = 125;
constexpr float kExperienceSymbolFactor = 1.5f;
constexpr int kMostExperienceSymbols = 2; // that a machine's rules pay for in one spin
constexpr int kWheelBaseCoins = 75;
constexpr int kBonusGameBaseCoins = 500;

// The share of a level's experience that one bonus game earns, in bands of five levels. The last band has no end.
constexpr int kLevelsPerBand = 5;
// Level 12 falls in band 12 / 5 = 2, with a share of 0.0045. Levels from 50 on use the last entry.
constexpr float kBonusGameExperienceShare[] = {0.005f,  0.005f, 0.0045f, 0.004f, 0.0035f, 0.003f,
                                               0.0025f, 0.002f, 0.0015f, 0.001f, 0.0005f};

int playerLevel() {
    return PlexoraBasicGateway::gateway().getLevel();
}

// The key holds the number of the id, so renumbering the enum would detach the values stored so
// far.
std::string baseCoinsKey(kBonusGameId id) {
    return "RewardManager:bv" + std::to_string(id);
}

// Coin sectors are multiples of `base`: with a base of 75, sector 10 gives 24 * 75 = 1800. Bonus
// points follow the price of a play instead. The boost sectors draw their count on each call, so a
// result that is shown and then paid must come from one call.
UserCurrency wheelSectorReward(int sector, UserMoney base, int price) {
    const auto coins = [base](double times) { return UserCurrency{.coins = base * times}; };
    const auto bonusPoints = [price](float times) {
        return UserCurrency{.bonusPoints = saturatingCast<int>(static_cast<float>(price) * times)};
    };

    switch (sector) {
        case 0: return coins(20);
        case 1: return {.boosts2x = Helper::getRandInt(3, 8)};
        case 2: return coins(5);
        case 3: return bonusPoints(0.5f);
        case 4: return coins(10);
        case 5: return coins(6);
        case 6: return coins(3);
        case 7: return {.gems = 3};
        case 8: return {.boosts5x = Helper::getRandInt(2, 6)};
        case 9: return bonusPoints(1);
        case 10: return coins(24);
        case 11: return coins(4);
        case 12: return coins(8);
        case 13: return {.gems = 1};
        case 14: return bonusPoints(1.25f);
        case 15: return {.boosts3x = Helper::getRandInt(1, 4)};
        case 16: return coins(2);
        case 17: return coins(14);
        case 18: return {.gems = 2};
        case 19: return coins(18);
        case 20: return coins(1);
        case 21: return coins(7);
        case 22: return bonusPoints(2.5f);
        case 23: return coins(12);
        // A sector outside 0 to 23 pays as sector 4 does.
        default: return coins(10);
    }
}

} // namespace

RewardManager& RewardManager::manager() {
    static RewardManager instance;
    return instance;
}

void RewardManager::init() {
    coinsScale = 1;
    experienceScale = 1;
    bonusGameScale = 1;
    resetLevelUpRewards();
}

// Takes the win and experience scales together. The later calls that receive a machine id do not
// look them up again.
void RewardManager::setGameplayStates(kGameplayId id) {
    coinsScale = DealsManager::manager().daGetGameplayBoostWins(id);
    experienceScale = DealsManager::manager().daGetGameplayBoostExp(id);
}

void RewardManager::setBonusGameStates(kBonusGameId id) {
    bonusGameScale = DealsManager::manager().daGetBonusgameBoostWins(id);
}

// A package that was set replaces the usual reward entirely. Without one the coins grow with the
// level: 125 * 8 = 1000 at level 8.
UserCurrency RewardManager::getLevelUpRewards() const {
    if (!levelUpRewards.isEmpty()) return levelUpRewards;
    return {.coins = UserMoney(kLevelUpCoinsPerLevel) * playerLevel()};
}

void RewardManager::setLevelUpRewards(const UserCurrency& rewards, int doubleGemsPrice) {
    levelUpRewards = rewards;
    levelUpDoubleGemsPrice = doubleGemsPrice;
}

// An empty package is what brings the level-based reward back.
void RewardManager::resetLevelUpRewards() {
    setLevelUpRewards(UserCurrency::ZERO, 0);
}

// Applies the deal scale alone. The boost is a separate step, so a win that is due both must go
// through both calls.
UserMoney RewardManager::coinsBaseWinScale(UserMoney coins) const {
    return coins * coinsScale;
}

UserMoney RewardManager::coinsBoostsScale(UserMoney coins) const {
    return coins * SpellbookManager::manager().getBoostScaleRate();
}

std::int64_t RewardManager::experienceOnGameplayByCoins(UserMoney coins, kGameplayId) const {
    const int boost = SpellbookManager::manager().getBoostScaleRate();
    return saturatingCast<std::int64_t>(static_cast<double>(coins.value) * boost * experienceScale);
}

// Builds on the amount above, so boost and deal scale are already in it: 600 becomes 900.
std::int64_t RewardManager::experienceOnGameplayForSlotMachineSymbol(UserMoney coins, kGameplayId id) const {
    const auto experience = static_cast<float>(experienceOnGameplayByCoins(coins, id));
    return saturatingCast<std::int64_t>(experience * kExperienceSymbolFactor);
}

std::int64_t RewardManager::experienceOnPlayBonusGame(int count) const {
    constexpr int kLastBand = std::size(kBonusGameExperienceShare) - 1;
    const int level = playerLevel();
    const double share = kBonusGameExperienceShare[std::clamp(level / kLevelsPerBand, 0, kLastBand)];
    const auto limit = static_cast<double>(PlexoraBasicGateway::gateway().getLimitExperienceForLevel(level));
    const double experience = limit * share * count;
    // A count or a level limit of zero still earns 1.
    return experience > 0 ? saturatingCast<std::int64_t>(experience) : 1;
}

// On the machine with the most lines, at the largest bet that the level allows, with the largest boost: the stars that
// the bet sends, and those of the experience symbols.
std::int64_t RewardManager::largestExperienceOfASpin() const {
    const UserMoney bet = BetsManager::manager().getBetMaxValue(playerLevel()) * machineLimits().mostLines;
    // The bet counts once and each of the two symbols 1.5 times: 1 + 1.5 * 2 = 4.
    const double shares = 1 + kExperienceSymbolFactor * kMostExperienceSymbols;
    // A deal scale under 1 does not lower this bound.
    const double experience = static_cast<double>(bet.value) * SpellbookManager::kLargestBoostScaleRate *
                              std::max(experienceScale, 1.0) * shares;
    return saturatingCast<std::int64_t>(experience);
}

// Looks for the game's own value, then for the one stored under `kBonusGameUndefined`, then for
// the built-in constant. A stored 0 counts as not set. The scale comes last, whatever the source:
// 500 at a scale of 1.5 gives 750.
int RewardManager::bonusgameGetBaseCoinsValue(kBonusGameId id) const {
    tarvol::Drive& drive = tarvol::Drive::shared();
    int value = drive.getInt(baseCoinsKey(id), 0);
    // The drive would remember one game's default for all the others, so it is given none.
    if (value == 0) value = drive.getInt(baseCoinsKey(kBonusGameUndefined), 0);
    if (value == 0) value = id == kBonusGameWheelOfFortune ? kWheelBaseCoins : kBonusGameBaseCoins;
    return saturatingCast<int>(value * bonusGameScale);
}

// Stores the value unscaled, since reading applies the scale. Setting it for `kBonusGameUndefined`
// changes the default of each game that has no value of its own.
void RewardManager::bonusgameSetBaseCoinsValue(kBonusGameId id, int value) {
    tarvol::Drive::shared().setInt(baseCoinsKey(id), value);
}

UserMoney RewardManager::bonusgameGetCoinsRewardInRound(kBonusGameId id, int pick, int itemsCount) const {
    // Must come first, as `itemsCount` is both the end of the random range and the divisor.
    if (itemsCount < 1)
        AppMain::CRASH("RewardManager::bonusgameGetCoinsRewardInRound", "Require to define itemsCount!");
    // A `pick` of zero or less means a random one.
    if (pick <= 0) pick = Helper::getRandInt(1, itemsCount);

    // The reward grows evenly with the pick: with a base of 500, pick 1 of 4 pays 125 and pick 4
    // pays all 500. A pick beyond the count pays no more than the full base.
    const float share = static_cast<float>(std::min(pick, itemsCount)) / static_cast<float>(itemsCount);
    return UserMoney::fromReal(share * static_cast<float>(bonusgameGetBaseCoinsValue(id)));
}

UserCurrency RewardManager::bonusgameGetWheelOfFortuneReward(int sector, bool applyWheelGift) const {
    const int base = bonusgameGetBaseCoinsValue(kBonusGameWheelOfFortune);
    UserCurrency reward = wheelSectorReward(sector, base, CfgGameplay::getBonusGamePlayPrice(kBonusGameWheelOfFortune));
    // The gift raises coins only; gems, boosts and bonus points stay as they are. With a base of
    // 75, sector 4 pays 750, and a gift of 2 makes it 1500.
    if (applyWheelGift && reward.coins > UserMoney::ZERO) {
        const int multiplier = GiftManager::manager().getConfigByType(GiftManager::kGiftWheel)->rw;
        if (multiplier > 1) reward.coins = reward.coins * multiplier;
    }
    return reward;
}
