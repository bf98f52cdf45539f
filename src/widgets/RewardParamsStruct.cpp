/*
 * Trims a popup's credit to what may be paid and pays it, emptying the credit first so that a
 * second call finds nothing in it.
 */
#include "widgets/RewardParamsStruct.h"

#include "core/UserStoreManager.h"
#include "scenes/Settle.h"

UserCurrency RewardParamsStruct::payable() const {
    UserCurrency left = autoAddReward;
    // Of boosts2x 1, boosts3x 2 and boosts5x 4, only boosts2x 1 is left.
    if (left.boosts2x > 0) left.boosts3x = 0;
    if (left.boosts2x > 0 || left.boosts3x > 0) left.boosts5x = 0;
    return left;
}

void RewardParamsStruct::settle() {
    const UserCurrency left = payable();
    autoAddReward = {};
    settleReward(left);
}

void RewardParamsStruct::settleOwed(kOwedBy holder) {
    const UserCurrency left = payable();
    autoAddReward = {};
    UserStoreManager::manager().payOwed(holder, left, left);
}
