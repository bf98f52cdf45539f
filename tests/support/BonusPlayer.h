#pragma once

#include <vector>

#include "app/GameIds.h"
#include "core/UserCurrency.h"

class BonusGameDummyNode;
class Game;
class ModelLevel;
class Node;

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
