#include "gallery/Camera.h"
#include "support/BonusPlayer.h"

namespace {

// Shoots the game with two pairs found and the first tile of the third open.
Tour pairGame(kBonusGameId id) {
    const std::string name = "bonus-" + std::to_string(id);
    return {{name}, [=](Camera& camera) {
                Game game{camera.setup()};
                openBonusGame(game, id);
                for (const double pause : {0.5, 4.0, 0.5, 4.0, 1.5}) {
                    tapInBonusGame(game);
                    game.wait(pause);
                }
                camera.shoot(name);
            }};
}

const Tour kTours[] = {pairGame(kBonusGameTuttavel), pairGame(kBonusGameYulbrand), pairGame(kBonusGameHarpello),
                       pairGame(kBonusGameTrapezzo)};

} // namespace
