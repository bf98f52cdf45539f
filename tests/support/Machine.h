#pragma once

#include <string>

#include "gameview/SlotMachineNode.h"
#include "slot/ModelLevel.h"
#include "support/Game.h"

class GameplayScene;

// An open machine, played by touches. A grid is written row by row from the bottom, and forces the next step in the
// way that the backend can.
class Machine {
public:
    Machine(Game& game, kGameplayId id);

    ModelLevel& model() const;
    SlotMachineNode& view() const;
    std::int64_t totalBet() const { return model().getTotalBet().value; }

    // No win of any kind.
    std::string losingGrid() const;
    // The first line pays with `count` of the commonest symbol, and little else does.
    std::string winningGrid(int count = 3) const;
    // The fewest symbols that set off the action, and no line; empty if the machine has no such rule.
    std::string gridFor(kSpecialWinAction action) const;
    // From then on no reel stops between two symbols.
    void force(const std::string& grid);

    // Taps the spin control.
    void spin(const std::string& grid = {});
    void waitFor(SlotMachineNode::State state);
    // The machine is on stage and takes a spin.
    bool isReady() const;
    // Presses the button that closes a popup, if one is showing.
    bool collect();
    // Collects the popups until the machine is ready. Further steps of a chain are left to chance.
    void playOut();

private:
    std::size_t cell(int col, int row) const;

    Game& game;
    GameplayScene* scene;
};

// Wins a spin on each of the machines, and goes back to the lobby after each.
void tourMachines(Game& game);
