#pragma once

#include "app/GameIds.h"
#include "core/UserCurrency.h"
#include "engine/Ref.h"

class BonusGameDummyNode;
class ModelLevel;

// The game of that id, or none. A wheel of fortune that wasn't paid for with bonus points is the daily one.
Ref<BonusGameDummyNode> createBonusGame(kBonusGameId id, const UserCurrency& pricePaid);

// The prize, before any multiplier, of a game that was won on `machine` and is played out unseen from its start, with
// the draws that it would have had. Nothing is drawn or played.
UserCurrency playBonusGameUnseen(kBonusGameId id, ModelLevel* machine);

// Settles unseen a game that a spin on `machine` won and that never opened, as its scene would have: the jackpot wheel
// is spun, any other game is played out from its start; its prize, multiplied by `level`, is paid and reported.
void settleWonBonusGameUnseen(kBonusGameId id, int level, ModelLevel* machine);

// Settles, once, what an ended process left kept: the bonus points that no popup had taken, and each game unseen, on
// its machine with the bet that won it; a game that was bought gives its price back.
void settleLeftOverBonusGames();
