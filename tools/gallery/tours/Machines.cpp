#include "core/UserStoreManager.h"
#include "gallery/Camera.h"
#include "scenes/SceneManager.h"
#include "support/Machine.h"

namespace {

const GameSetup kPlayer{.coins = 25'000'000, .level = 60};

void visitMachine(Camera& camera, kGameplayId id) {
    const std::string number = std::to_string(id);
    Game game{camera.setup(kPlayer)};
    UserStoreManager::manager().setFeatureEnabled_noBnrAds(true);
    Machine machine{game, id};
    game.wait(1);
    camera.shoot("machine-" + number);

    machine.spin(machine.winningGrid(4));
    machine.waitFor(SlotMachineNode::kStateShowingOneLine);
    game.wait(0.4);
    camera.shoot("win-" + number);

    machine.playOut();
    game.tap("btn-paytable.png");
    for (int page = 1; page <= machine.model().logic_rulesbookPagesCount; ++page) {
        if (page > 1) game.tap("button-next.png");
        game.wait(1);
        camera.shoot("paytable-" + number + "-" + std::to_string(page));
    }
}

const auto machines = [] {
    std::vector<Tour> tours;
    for (int id = kGameplayQuenvath; id <= kGameplayGemmora; ++id) {
        const std::string number = std::to_string(id);
        tours.emplace_back(std::vector{"machine-" + number, "paytable-" + number, "win-" + number},
                           [id](Camera& camera) { visitMachine(camera, static_cast<kGameplayId>(id)); });
    }
    return tours;
}();

void showControls(Camera& camera) {
    Game game{camera.setup(kPlayer)};
    UserStoreManager::manager().setBoostCounts(kBoostType3x, 4);
    SceneManager::manager().runSceneGameplay(kGameplayQuenvath);
    game.wait(1.2);
    camera.shoot("play-launch");

    Machine machine{game, kGameplayQuenvath};
    game.tap("btn-lines-dec.png");
    camera.shoot("play-lines");
    game.tap("btn-boosts.png");
    game.tap("btn-bet-max.png");
    game.wait(0.6);
    camera.shoot("play-boosts");
    game.tap("btn-use.png");

    machine.spin(machine.gridFor(kSpecialWinActionFreeSpins));
    game.wait(0.7);
    camera.shoot("play-spinning");
    machine.playOut();
    machine.spin(machine.winningGrid(5));
    machine.waitFor(SlotMachineNode::kStateShowingAllLines);
    game.wait(1);
    camera.shoot("play-free-spins");
}

const Tour controls{{"play"}, showControls};

} // namespace
