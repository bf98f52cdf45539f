/*
 * Takes pictures of the slot machines: a tour for each machine, one for the controls and one for
 * the special symbols. The tours spin to grids picked for the win they need, and wait for the
 * machine's state where a picture depends on it.
 */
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
        // The first page needs no tap, so a model with 3 pages takes two.
        if (page > 1) game.tap("button-next.png");
        game.wait(1);
        // The fixed wait alone could end while the menu and the piggy bank are changing places.
        awaitTopBarAtRest(game);
        camera.shoot("paytable-" + number + "-" + std::to_string(page));
    }
}

// Making a tour enters a copy of it in the list, so this variable serves only to run the loop
// before main.
const auto machines = [] {
    std::vector<Tour> tours;
    // Counts through the enum's values, so the ids from the first to the last must have no gaps.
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
    // The scene is opened before a Machine is made for it, so that the picture can catch it 1.2
    // seconds in.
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

void showSpecialSymbols(Camera& camera) {
    Game game{camera.setup(kPlayer)};
    Machine machine{game, kGameplayDontasco};
    const ModelLevel& model = machine.model();
    game.wait(5);

    std::string offers = machine.losingGrid();
    // Two cells of a losing grid are replaced, so that the offers are not shown amid a planned
    // win.
    offers[6] = model.logic_symbolIdVideoAd;
    offers[8] = model.logic_symbolIdDeal;
    machine.spin(offers);
    machine.playOut();
    game.wait(1);
    camera.shoot("symbols-offers");

    machine.spin(machine.gridFor(kSpecialWinActionFreeSpins));
    game.waitUntil("the scatters", [&] {
        // The special state also serves hidden magic, so the state alone would not tell that the
        // scatters are showing.
        return machine.view().getState() == SlotMachineNode::kStateShowingSpecial &&
               !model.state_isHasWinSpecialAction(kSpecialWinActionHiddenMagic);
    });
    game.wait(2);
    camera.shoot("symbols-scatters");

    do {
        // Ends the spin before. The spin that satisfies the loop is thus not yet played out when
        // its bombs are awaited below.
        machine.playOut();
        machine.spin(machine.winningGrid());
    } while (!model.state_isHasWinSpecialAction(kSpecialWinActionHiddenMagic));
    machine.waitFor(SlotMachineNode::kStateShowingSpecial);
    game.wait(0.5);
    camera.shoot("symbols-bombs");
}

const Tour controls{{"play"}, showControls};
const Tour specialSymbols{{"symbols"}, showSpecialSymbols};

} // namespace
