#pragma once

#include <ostream>

#include "core/UserCurrency.h"
#include "support/Game.h"

// Every currency that the wallet shows.
UserCurrency shownWallet();

// What a report of a bonus game says that the game gave, times the multiplier that its bar applied.
UserCurrency reportedBonusPrize(const Game::Fields& report);

// For the test framework's messages.
void PrintTo(const UserCurrency& currency, std::ostream* out);
