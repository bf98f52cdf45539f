#pragma once

#include <cstdint>

#include "core/UserCurrency.h"

// Pays a reward straight into the wallet, when the scene that was to present it is going. It draws nothing, plays
// nothing and opens no scene, so it is safe in `onDiscard`. Parts that are not positive are left out.
void settleReward(const UserCurrency& reward);

// Gives experience, and pays unseen what the popup of a level that it reaches would have.
void settleExperience(std::int64_t experience);

// Undoes the purchase of a bonus game that never ended: the bonus points come back, and the experience that the
// purchase gave goes again from the level's experience, down to none. A level that it reached stays, as its reward has
// been paid.
void refundBonusGame(int bonusPoints, std::int64_t experience);
