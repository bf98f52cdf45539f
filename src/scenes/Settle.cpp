/*
 * Credits rewards and experience directly through the wallet and the gateway, for callers that can
 * no longer present them.
 */
#include "scenes/Settle.h"

#include "core/PlexoraBasicGateway.h"
#include "core/UserStoreManager.h"
#include "slot/RewardManager.h"
#include "widgets/RewardParamsStruct.h"

void settleReward(const UserCurrency& reward) {
    UserStoreManager& wallet = UserStoreManager::manager();
    if (reward.coins > 0) wallet.incCoinsAmount(reward.coins);
    if (reward.gems > 0) wallet.incGemsAmount(reward.gems);
    if (reward.bonusPoints > 0) wallet.incBonusPointsAmount(reward.bonusPoints);
    if (reward.boosts2x > 0) wallet.incBoostCounts(kBoostType2x, reward.boosts2x);
    if (reward.boosts3x > 0) wallet.incBoostCounts(kBoostType3x, reward.boosts3x);
    if (reward.boosts5x > 0) wallet.incBoostCounts(kBoostType5x, reward.boosts5x);
}

void settleExperience(std::int64_t experience) {
    // A gain for which the gateway returns false ends here, with no level reward to pay.
    if (experience <= 0 || !PlexoraBasicGateway::gateway().setExperienceGain(experience)) return;
    // The rewards are paid before the reset clears them.
    RewardParamsStruct{.autoAddReward = RewardManager::manager().getLevelUpRewards()}.settle();
    RewardManager::manager().resetLevelUpRewards();
}

void refundBonusGame(int bonusPoints, std::int64_t experience) {
    settleReward({.bonusPoints = bonusPoints});
    // A refund of 30 points and 200 experience credits 30 and passes on -200.
    if (experience > 0) PlexoraBasicGateway::gateway().setExperienceGain(-experience);
}
