/*
 * Runs one random session and reports it: the counts as a JSON line on standard output, warnings
 * and other messages on standard error. The seed picks the starting state and feeds the game, the
 * faults and the player, so that the same arguments can repeat a run. Status 0 takes a run without
 * stalls, warnings or a thrown error.
 */
#include <cstdio>
#include <stdexcept>

#include "autoplay/Faults.h"
#include "autoplay/Player.h"
#include "common/CommandLine.h"
#include "support/Game.h"

namespace {

// Who plays, by the seed.
const GameSetup kPlayers[] = {
    {.coins = 5'000'000'000, .gems = 500, .bonusPoints = 3000, .level = 75},
    {},
    {.coins = 50'000'000, .bonusPoints = 2000, .level = 30, .package = "com.tarvol.sovrella", .frame = {2340, 1080}},
    {.coins = 3000, .gems = 0, .bonusPoints = 0, .level = 9, .frame = {1024, 768}},
    {.coins = 900'000'000, .bonusPoints = 3000, .level = 70, .package = "com.tarvol.orvelle.pro"},
    {.bonusPoints = 300, .level = 5, .package = "com.tarvol.nusqeth"},
    {.coins = 80'000'000, .bonusPoints = 3000, .level = 50},
    {.coins = 9'000'000, .bonusPoints = 300, .level = 20, .package = "com.tarvol.dontasco.pro"},
    {.coins = 900'000'000, .level = 60, .package = "com.tarvol.pellimar"}, // stays long enough for a jackpot
};

void printReached(const Player::Tally& tally) {
    std::string names;
    for (const int machine : tally.machines) names += ' ' + std::to_string(machine);
    for (const std::string& game : tally.bonusGames) names += ' ' + game;
    for (const std::string& game : tally.doubleGames) names += ' ' + game;
    std::fprintf(stderr, "autoplay: reached%s\n", names.c_str());
}

// Answers whether all went well.
bool run(int seed, int minutes, bool withFaults) {
    // The seed wraps round the table of nine: 13 picks the entry at index 4.
    GameSetup setup = kPlayers[seed % std::size(kPlayers)];
    setup.seed = seed;
    setup.showsPopups = true;
    Game game(setup);

    int warnings = 0;
    game.onWarning = [&](const std::string& warning) {
        std::fprintf(stderr, "autoplay: %s\n", warning.c_str());
        ++warnings;
    };
    // Built in place, because the hooks it installs point back at it, and declared after the game
    // that it refers to.
    std::optional<Faults> faults;
    if (withFaults) faults.emplace(game, seed);

    Player player(game, seed);
    // Refers into the player, so it is valid only while the player lives.
    const Player::Tally& tally = player.play(minutes * 60.0);
    printReached(tally);
    std::printf(R"({"spins": %d, "machines": %zu, "bonus_games": %zu, "double_games": %zu, "dialogs": %d, )"
                R"("stalls": %d, "warnings": %d})"
                "\n",
                tally.spins, tally.machines.size(), tally.bonusGames.size(), tally.doubleGames.size(), tally.dialogs,
                tally.stalls, warnings);
    // A single warning fails the run, even though it played to its end and printed its counts.
    return tally.stalls == 0 && warnings == 0;
}

} // namespace

int main(int argc, char** argv) {
    int seed = 0;
    int minutes = 10;
    bool withFaults = false;
    CommandLine("autoplay",
                "A random player. It counts spins and dialogs, and the different machines and games reached.")
        .number("--seed", "N", "picks the player and the build, and replays a run (0)", seed, 0, 1'000'000'000)
        .number("--minutes", "N", "of game time (10)", minutes, 1, 1'000'000)
        .flag("--faults", "let the network, the store, videos and logins fail", withFaults)
        .parse(argc, argv);

    try {
        // A negative balance throws out of play, so such a run ends with a message and status 1
        // but without the line of counts.
        return run(seed, minutes, withFaults) ? 0 : 1;
    } catch (const std::runtime_error& error) {
        std::fprintf(stderr, "autoplay: %s\n", error.what());
        return 1;
    }
}
