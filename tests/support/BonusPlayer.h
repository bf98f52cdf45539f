#pragma once

#include <cstdint>
#include <vector>

#include "app/GameIds.h"
#include "core/UserCurrency.h"

class BonusGameDummyNode;
class Game;
class ModelLevel;
class Node;
class RewardAmountNode;

// Plays any bonus game by touches, knowing nothing of its rules: it taps whatever listens inside the game's node.

// Pushes the game's scene and waits until the game has something to tap, or has ended by itself.
void openBonusGame(Game& game, kBonusGameId id, int multiplier = 1, const UserCurrency& price = {},
                   ModelLevel* machine = nullptr);

// What shows and listens inside the running game, front to back.
std::vector<Node*> bonusGameTargets(const Game& game);

// Taps one of the targets at random, if there are any.
void tapInBonusGame(Game& game);

// Taps until the prize is presented, and waits for its buttons to come to rest.
void playBonusGame(Game& game);

// Presses "Collect" and waits until the scene has gone.
void collectBonusPrize(Game& game);

// A prize that fits in a number: its amount, and the glyph of its currency.
struct Prize {
    std::int64_t amount = 0;
    char sign = 'c';
};

// Reads an amount in its full form off the screen.
Prize readPrize(const RewardAmountNode& amount);
