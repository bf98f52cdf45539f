#pragma once

#include "support/Game.h"

// Each opens a dialog from the lobby by touches, and waits until it is drawn and takes taps.
void openPiggyBank(Game& game);
void openDeal(Game& game);
void openUnlockBox(Game& game, kGameplayId machine);

// Has another of the house's games installed, and scrolls the lobby to its icon.
void showAnotherHouseGame(Game& game);

// Buys the piggy bank, leaves its dialog, and has the store report the payment: what the store says at once,
// "SUCCESS", only starts it.
void buyPiggyBank(Game& game);

// Waits for the reward scene and collects all that it presents.
void collectRewardScene(Game& game);

// How often the store has been asked to take a payment.
long payments(const Game& game);
