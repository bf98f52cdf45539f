/*
 * Builds one tour per pick game from a shared recipe: open the game, shoot its start, tap a target
 * and shoot again mid-play.
 */
#include "gallery/Camera.h"
#include "support/BonusPlayer.h"

namespace {

// Each game at its start, and while its first pick plays out.
Tour tourOf(kBonusGameId id) {
    const std::string name = "bonus-" + std::to_string(id);
    // Captures by value, since the lambda outlives this function's id and name.
    return {{name}, [=](Camera& camera) {
                Game game{camera.setup({.seed = 3})};
                openBonusGame(game, id, 1);
                game.wait(4);
                camera.shoot(name + "-start");
                // Index 1 is the second target, so the game must offer at least two.
                game.tap(*bonusGameTargets(game).at(1));
                game.wait(2.2);
                camera.shoot(name);
            }};
}

const Tour kTours[] = {
    tourOf(kBonusGameVelmaro),  tourOf(kBonusGameBramblo), tourOf(kBonusGameNusqeth),
    tourOf(kBonusGameGrevholm), tourOf(kBonusGamePumbrel), tourOf(kBonusGameJolvenna),
    tourOf(kBonusGameOskavir),  tourOf(kBonusGameRosquin), tourOf(kBonusGameDontasco),
};

} // namespace
