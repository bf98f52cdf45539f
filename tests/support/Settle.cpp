/*
 * Brings a game to rest and adds up what its bonus games reported, so that balances can be
 * compared. `settle` collects until nothing has been offered for a while, both before and after it
 * goes to the lobby, as the change of scene can bring up more.
 */
#include "support/Settle.h"

#include <algorithm>

#include "core/PlexoraBasicGateway.h"
#include "scenes/SceneManager.h"
#include "support/Wallet.h"

void settle(Game& game) {
    constexpr double kQuietSeconds = 6; // with nothing to collect, after which all has settled
    const auto collect = [&game] {
        for (double quiet = 0; quiet < kQuietSeconds;) {
            const bool offers = Engine::director().isSettled() && game.shows("Collect");
            offers ? game.tap("Collect") : game.wait(0.5);
            // Twelve half-second waits in a row make up the six seconds; one tap starts the count
            // again.
            quiet = offers ? 0 : quiet + 0.5;
        }
    };
    collect();
    SceneManager::manager().runSceneMainMenu();
    collect();
}

std::pair<int, std::int64_t> experienceOf() {
    const PlexoraBasicGateway& levels = PlexoraBasicGateway::gateway();
    return {levels.getLevel(), levels.getLevelExperience()};
}

UserCurrency reportedPrizes(const Game& game, std::size_t from) {
    const std::vector<Game::Fields> reports = game.calls("a.bonusgame.complete");
    UserCurrency paid;
    // A `from` at or past the end gives an empty prize.
    for (std::size_t i = from; i < reports.size(); ++i) paid += reportedBonusPrize(reports[i]);
    return paid;
}

void HeardReports::hear(const Game& game) {
    for (const Game::Fields& report : game.calls("a.bonusgame.complete")) {
        const auto id = report.find("bz_rqid");
        const std::string key = id == report.end() ? std::to_string(count) : id->second;
        const auto isHeard = [&key](const char* heard) { return key == heard; };
        // The bound keeps the search inside the array when more reports than it holds have been
        // counted.
        if (std::any_of(ids, ids + std::min(count, kMost), isHeard)) continue;
        // Copies at most 47 characters, so the last byte of the zeroed row still ends the string.
        if (count < kMost) key.copy(ids[count], kIdLength - 1);
        ++count;
        prizes += reportedBonusPrize(report);
    }
}
