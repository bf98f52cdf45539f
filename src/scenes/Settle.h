#pragma once

#include "core/UserCurrency.h"

// Pays a reward straight into the wallet, when the scene that was to present it is going. It draws nothing, plays
// nothing and opens no scene, so it is safe in `onDiscard`. Parts that are not positive are left out.
void settleReward(const UserCurrency& reward);
