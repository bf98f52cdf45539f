/*
 * Works out what a gift is worth by combining the server's last GiftConfig with a built-in table
 * of daily rewards. All paths go through getConfigByType, which turns a gift type into its slot. A
 * collect fixes the amount due first, then disarms the slot, then hands amount and callback to
 * SyncManager.
 */
#include "economy/GiftManager.h"

#include <algorithm>

#include "app/AppConfig.h"
#include "backend/SyncManager.h"

namespace {

// Indexed by day from 0, with one kind of reward a day. Each block is a week: day 3 gives the 2x
// boosts, day 10 the 3x and day 17 the 5x.
constexpr std::array<UserCurrency, GiftManager::kDailyDays> kDailyRewards{{
    {.coins = 1000},  {.bonusPoints = 25},  {.gems = 3},  {.boosts2x = 10},
    {.coins = 2000},  {.bonusPoints = 40},  {.gems = 4},

    {.coins = 4000},  {.bonusPoints = 60},  {.gems = 5},  {.boosts3x = 10},
    {.coins = 6000},  {.bonusPoints = 80},  {.gems = 7},

    {.coins = 10000}, {.bonusPoints = 100}, {.gems = 9},  {.boosts5x = 10},
    {.coins = 15000}, {.bonusPoints = 125}, {.gems = 12},
}};

constexpr float kPaidCoinsFactor = 1.5f;
constexpr float kPaidGemsFactor = 1.25f;
constexpr float kPaidBonusPointsFactor = 1.33f;

int scaled(int amount, float factor) {
    // The cast drops the fraction: 3 gems at 1.25 make 3.75, so the player gets 3.
    return static_cast<int>(factor * static_cast<float>(amount));
}

} // namespace

GiftManager& GiftManager::manager() {
    static GiftManager instance;
    return instance;
}

GiftConfig* GiftManager::getConfigByType(kGiftType type) {
    // The range check keeps the index inside the array, from 0 for 501 to 5 for 506.
    return type >= kGiftDaily && type <= kGiftAdCoins ? &configs[type - kGiftDaily] : nullptr;
}

int GiftManager::getReadyToCollectGiftsCount() {
    constexpr std::array kTimedGifts{kGiftCoins, kGiftGems, kGiftBonusPoints};
    const auto isReady = [this](kGiftType type) { return getConfigByType(type)->isReadyToCollect(); };
    return static_cast<int>(std::ranges::count_if(kTimedGifts, isReady));
}

UserCurrency GiftManager::getReward_Daily(int day) {
    // A day outside the board falls back to day 0.
    UserCurrency reward = kDailyRewards[day >= 0 && day < std::ssize(kDailyRewards) ? day : 0];

    // For the daily gift rw multiplies the coins alone, and anything below 1 counts as 1. In the
    // paid edition an rw of 2 gives 2 * 1.5 = 3, so day 0 pays 3000 coins. Boosts are not scaled.
    auto coinsFactor = static_cast<float>(std::max(getConfigByType(kGiftDaily)->rw, 1));
    if (AppConfig::cfg().isPaidEdition()) {
        coinsFactor *= kPaidCoinsFactor;
        reward.gems = scaled(reward.gems, kPaidGemsFactor);
        reward.bonusPoints = scaled(reward.bonusPoints, kPaidBonusPointsFactor);
    }
    reward.coins = reward.coins * static_cast<double>(coinsFactor);
    return reward;
}

int GiftManager::getDailyDay() {
    const int collected = getConfigByType(kGiftDaily)->ct;
    // The second modulo keeps a negative counter on the board: -1 gives 20, while 21 wraps to 0.
    return (collected % kDailyDays + kDailyDays) % kDailyDays;
}

UserCurrency GiftManager::getReward(kGiftType type) {
    const GiftConfig* gift = getConfigByType(type);
    if (!gift) return UserCurrency::ZERO;
    switch (type) {
        case kGiftDaily: return getReward_Daily(getDailyDay());
        case kGiftCoins: return {.coins = gift->rw};
        case kGiftGems: return {.gems = gift->rw};
        case kGiftBonusPoints: return {.bonusPoints = gift->rw};
        default: return UserCurrency::ZERO;
    }
}

UserCurrency GiftManager::getLargestReward(kGiftType type) {
    if (type != kGiftDaily) return getReward(type);
    UserCurrency largest;
    for (int day = 0; day < kDailyDays; ++day) {
        const UserCurrency reward = getReward_Daily(day);
        // Each currency peaks on its own day, so the result is a set of upper bounds and not the
        // reward of a single day.
        largest = {.coins = std::max(largest.coins, reward.coins),
                   .gems = std::max(largest.gems, reward.gems),
                   .bonusPoints = std::max(largest.bonusPoints, reward.bonusPoints),
                   .boosts2x = std::max(largest.boosts2x, reward.boosts2x),
                   .boosts3x = std::max(largest.boosts3x, reward.boosts3x),
                   .boosts5x = std::max(largest.boosts5x, reward.boosts5x)};
    }
    return largest;
}

// The amount stays known, as a request that is still unanswered is checked against it.
void GiftManager::fixUserDesireCollectGift(kGiftType type, std::function<void(bool)> callback) {
    // Must come before the slot is cleared: that zeroes the daily counter, and the reward would
    // then be that of day 0.
    const UserCurrency due = getReward(type);
    // Everything but rw returns to its default, and with readyTs at 0 the gift is no longer ready.
    if (GiftConfig* config = getConfigByType(type)) *config = {.rw = config->rw};
    SyncManager::manager().syncUserDesireCollectGift(type, std::move(callback), due);
}
