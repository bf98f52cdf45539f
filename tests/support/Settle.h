#pragma once

#include <cstdint>
#include <utility>

#include "core/UserCurrency.h"
#include "support/Game.h"

// Collects every popup, lets the shows, the flights and the replies that are on their way end, and leaves for the
// lobby, which ends a show that waits for the next spin or a press, and settles a bonus game that waits to be played.
void settle(Game& game);

// The level, and the experience inside it.
std::pair<int, std::int64_t> experienceOf();

// What the bonus games and jackpots that have been reported since the report numbered `from` paid, each times its
// multiplier. A game played unseen draws a prize of its own, so the balances are compared without these.
UserCurrency reportedPrizes(const Game& game, std::size_t from = 0);

// The reports of bonus games and jackpots that the backend has heard, told apart by the id of their request, kept in
// memory that the processes of a test share: a report that is sent again, after a lost reply or by the next start of
// a process that ended, is one report, and its prize is counted once.
struct HeardReports {
    static constexpr int kMost = 16;
    static constexpr int kIdLength = 48;

    // Takes in what `game` has sent so far. It may be called again for the same game.
    void hear(const Game& game);

    int count = 0;
    UserCurrency prizes = {};
    char ids[kMost][kIdLength] = {};
};
