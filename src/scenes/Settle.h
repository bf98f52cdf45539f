#pragma once

#include "core/UserCurrency.h"

// Pays a reward straight into the wallet, when the scene that was to present it is going. It draws nothing, plays
// nothing and opens no scene, so it is safe in `onDiscard`. Parts that are not positive are left out.
void settleReward(const UserCurrency& reward);

// Undoes the purchase of a bonus game that never ended: the bonus points come back and the experience that they
// bought goes again, as far as the player's level allows.
void refundBonusGame(int bonusPoints);
