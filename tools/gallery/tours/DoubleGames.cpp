#include <algorithm>

#include "gallery/Camera.h"
#include "minigames/DoubleGameScene.h"
#include "minigames/PokerCardNode.h"
#include "scenes/SceneManager.h"
#include "support/DoubleGamePlayer.h"

namespace {

constexpr int kStake = 12'500;
// Long enough for the dealer's opening to end: the tile game flies the sign of the dealer's tile to its legend.
constexpr double kSettleSeconds = 1;

bool isAnyCardShaking(const Game& game) {
    return std::ranges::any_of(game.findAll<PokerCardNode>(), &PokerCardNode::isShaking);
}

// Shoots the game as it waits for the first pick, and a moment after that has been shown.
Tour doubleGame(const std::string& name, kDoubleGameType type, kGameplayId machine) {
    return {{name}, [=](Camera& camera) {
                Game game{camera.setup({.coins = 250'000})};
                game.openMachine(machine);
                SceneManager::manager().runSceneDoubleGame(type, machine, kStake, {});
                game.waitForScene<DoubleGameScene>();
                awaitDoubleGameRound(game);
                game.wait(kSettleSeconds);
                camera.shoot(name);
                game.tap(*doubleGameChoices(game).at(1));
                game.waitUntil("the card to turn", [&] { return !isAnyCardShaking(game); });
                game.wait(1.5);
                camera.shoot(name + "-pick");
            }};
}

const Tour kTours[] = {
    doubleGame("double-51", kDoubleGameCardGuess, kGameplayQuenvath),
    doubleGame("double-52", kDoubleGameCardMatch, kGameplayBramblo),
    doubleGame("double-52-1008", kDoubleGameCardMatch, kGameplayVelmaro),
    doubleGame("double-52-1011", kDoubleGameCardMatch, kGameplayGrevholm),
    doubleGame("double-52-1012", kDoubleGameCardMatch, kGameplayPumbrel),
    doubleGame("double-52-1013", kDoubleGameCardMatch, kGameplayJolvenna),
    doubleGame("double-52-1014", kDoubleGameCardMatch, kGameplayOskavir),
    doubleGame("double-1010", kDoubleGameNusqeth, kGameplayNusqeth),
    doubleGame("double-1016", kDoubleGameDontasco, kGameplayDontasco),
};

} // namespace
