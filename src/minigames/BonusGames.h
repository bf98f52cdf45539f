#pragma once

#include "app/GameIds.h"
#include "core/UserCurrency.h"
#include "engine/Ref.h"

class BonusGameDummyNode;

// The game of that id, or none. A wheel of fortune that wasn't paid for with bonus points is the daily one.
Ref<BonusGameDummyNode> createBonusGame(kBonusGameId id, const UserCurrency& pricePaid);
