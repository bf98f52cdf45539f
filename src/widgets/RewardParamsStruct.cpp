#include "widgets/RewardParamsStruct.h"

#include <utility>

#include "scenes/Settle.h"

void RewardParamsStruct::settle() {
    UserCurrency owed = std::exchange(autoAddReward, {});
    if (owed.boosts2x > 0) owed.boosts3x = 0;
    if (owed.boosts2x > 0 || owed.boosts3x > 0) owed.boosts5x = 0;
    settleReward(owed);
}
