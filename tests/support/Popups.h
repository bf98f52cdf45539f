#pragma once

#include "core/UserCurrency.h"
#include "support/Game.h"

// A reward with something of each kind that the reward scene presents a popup for.
constexpr UserCurrency kGift{.coins = 250'000, .gems = 12, .bonusPoints = 40, .boosts3x = 2};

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

// Collects each popup that comes up within a few seconds of the last, on whatever scene, and lets their flights land.
void collectAll(Game& game);

// How often the store has been asked to take a payment.
long payments(const Game& game);
