#include "gallery/Camera.h"
#include "minigames/DoubleGameScene.h"
#include "scenes/SceneManager.h"
#include "support/DoubleGamePlayer.h"

namespace {

constexpr int kStake = 12'500;

// Shoots the game a moment after the first pick.
Tour doubleGame(const std::string& name, kDoubleGameType type, kGameplayId machine, double moment) {
    return {{name}, [=](Camera& camera) {
                Game game{camera.setup({.coins = 250'000})};
                game.openMachine(machine);
                SceneManager::manager().runSceneDoubleGame(type, machine, kStake, {});
                game.waitForScene<DoubleGameScene>();
                awaitDoubleGameRound(game);
                game.tap(*doubleGameChoices(game).at(1));
                game.wait(moment);
                camera.shoot(name);
            }};
}

const Tour kTours[] = {
    doubleGame("double-51", kDoubleGameCardGuess, kGameplayQuenvath, 0),
    doubleGame("double-52", kDoubleGameCardMatch, kGameplayBramblo, 2.5),
    doubleGame("double-52-1008", kDoubleGameCardMatch, kGameplayVelmaro, 2.5),
    doubleGame("double-52-1011", kDoubleGameCardMatch, kGameplayGrevholm, 2.5),
    doubleGame("double-52-1012", kDoubleGameCardMatch, kGameplayPumbrel, 2.5),
    doubleGame("double-52-1013", kDoubleGameCardMatch, kGameplayJolvenna, 2.5),
    doubleGame("double-52-1014", kDoubleGameCardMatch, kGameplayOskavir, 2.5),
    doubleGame("double-1010", kDoubleGameNusqeth, kGameplayNusqeth, 1.5),
    doubleGame("double-1016", kDoubleGameDontasco, kGameplayDontasco, 1.5),
};

} // namespace
