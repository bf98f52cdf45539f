#pragma once

#include "app/GameIds.h"
#include "core/UserCurrency.h"
#include "engine/Ref.h"

class BonusGameDummyNode;
class ModelLevel;

// The game of that id, or none. A wheel of fortune that wasn't paid for with bonus points is the daily one.
Ref<BonusGameDummyNode> createBonusGame(kBonusGameId id, const UserCurrency& pricePaid);

// The prize, before any multiplier, of a game that was won on `machine`, or bought for `pricePaid`, and is played out
// unseen from its start, with the draws that it would have had. Nothing is drawn or played.
UserCurrency playBonusGameUnseen(kBonusGameId id, ModelLevel* machine,
                                 const UserCurrency& pricePaid = UserCurrency::ZERO);

// Settles unseen a game that a spin on `machine` won and that never opened, as its scene would have: the jackpot wheel
// is spun, any other game is played out from its start; its prize, multiplied by `level`, is paid and reported.
void settleWonBonusGameUnseen(kBonusGameId id, int level, ModelLevel* machine);

// Settles unseen a game bought for `price` bonus points that never came to its end, as its scene would have: it is
// played out from its start, paying no fewer coins than the `coinsSoFar` that the player saw it gather, and its prize,
// multiplied by `multiplier`, is paid and reported. The price stays spent. A game kept as `keptAs` is forgotten in the
// one save that holds the payment and the report, even where no scene is bound.
void settleBoughtBonusGameUnseen(kBonusGameId id, int price, int multiplier, const UserMoney& coinsSoFar,
                                 int keptAs = 0);

// Settles, once, what an ended process left kept: the bonus points that no popup had taken, and each game unseen, on
// its machine with the bet that won it, or as it was bought.
void settleLeftOverBonusGames();
