#pragma once

#include "Call.h"

// Counts what the game reports of its play, for the goals, the leaderboards, the piggy bank and the jackpots.
namespace local::tally {

Json spin(Call& call);
Json bonusGame(Call& call);
Json doubleGame(Call& call);
Json dealActionClick(Call& call);

} // namespace local::tally
