#pragma once

#include <vector>

class Game;
class Node;

// The guesses of the card game that name the colours of the first two cards that the default seed draws.
constexpr const char* kFirstCardColour = "btn-red.png";
constexpr const char* kSecondCardColour = "btn-black.png";

// What the player may tap to play a round of the double-up game on screen, from left to right: the guess buttons, the
// hidden cards or tiles, or the cases. Empty while the game takes no input.
std::vector<Node*> doubleGameChoices(const Game& game);

// Waits until the game takes input and has come to rest. False if it has ended with a popup instead.
bool awaitDoubleGameRound(Game& game);
