/*
 * Turns reports of play into counts kept on the player. Each handler updates the player's named
 * values through the call, and three of them answer an empty status. The bonus game's answer
 * depends on its exit code.
 */
#include "Tally.h"

#include <algorithm>

#include "Prizes.h"

namespace local::tally {
namespace {

// The jackpot wheel's exit codes for its three tiers.
constexpr int kSmallestJackpot = 2001;
constexpr int kLargestJackpot = 2003;

Json nothingToSay() {
    return Json::Object{{"status", "empty"}};
}

} // namespace

Json spin(Call& call) {
    const Form& log = call.form;
    Player& player = call.player;

    // A report with another spLen adds no spin and no stake, yet its winC below is still counted.
    if (log.integer("spLen") == 1) {
        player.count("spins");
        if (log.integer("spFrC") == 0) player.count("staked", log.integer("spend"));
    }
    player.count("won", log.integer("winC"));
    if (log.integer("spClosed") == 1 && log.integer("winT") > 0) {
        player.count("wins");
        player.set("bestWin", std::max(player.number("bestWin"), log.integer("winT")));
    }
    if (log.lists("winspec[]", "bigwin")) player.count("bigWins");
    if (log.lists("winspec[]", "freespin")) player.count("freeSpinRounds");
    // Runs after the spin count above, so a spin counted from this report is in the stored number.
    if (log.lists("winspec[]", "jackpot")) player.set("spinsAtLastJackpot", player.number("spins"));
    return nothingToSay();
}

// Answered, as the game keeps the report until it is.
Json bonusGame(Call& call) {
    call.player.count("bonusGames");
    const std::int64_t exitCode = call.form.integer("bgcjpid");
    // Codes 2001 to 2003 go on to be recorded as jackpots; 2000 or 2004 gets an empty object.
    if (exitCode < kSmallestJackpot || exitCode > kLargestJackpot) return Json::Object{};

    call.player.count("jackpots");
    call.player.set("jackpotWonAt", call.now);
    return prizes::jackpotsSection(call);
}

Json doubleGame(Call& call) {
    call.player.count("doubleGames");
    return nothingToSay();
}

Json dealActionClick(Call& call) {
    call.player.count("bannerClicks");
    return nothingToSay();
}

} // namespace local::tally
