/*
 * Opens a slot machine in the game and plays it by taps, with grids built from the machine's own
 * rules. A grid is one string of symbols, and the winning and special grids start as the losing
 * one and overwrite a few cells. `spin` hands a grid to the sequence manager before it taps, since
 * the force applies to the next sequence. Waiting for a state and playing out both poll, and close
 * popups on the way so that these don't hold the machine up.
 */
#include "support/Machine.h"

#include <algorithm>

#include "engine/Label.h"
#include "scenes/GameplayScene.h"
#include "scenes/SceneManager.h"
#include "slot/LinesManager.h"
#include "slot/SpinSequenceManager.h"

namespace {

// Wild symbols and those named by a special rule are kept out of the filler, as they could set off
// more than a line.
bool hasRule(const ModelLevel& model, SymbolId id) {
    return id == model.logic_symbolIdWild ||
           std::ranges::count(model.logic_specialRules, id, &SlotSpecialRuleStruct::symbolId) > 0;
}

// In the order of the pool, so the commonest come first.
std::string ordinarySymbols(const ModelLevel& model) {
    std::string symbols;
    for (const SymbolId id : model.logic_symbolsPool) {
        // Only the first occurrence is kept: a pool of AABAC without special symbols gives ABC.
        if (!hasRule(model, id) && symbols.find(id) == std::string::npos) symbols += id;
    }
    return symbols;
}

} // namespace

// The scene is looked up only after the machine has been opened. The pointer doesn't own it, so
// `model` and `view` may be used only while that scene lives.
Machine::Machine(Game& game, kGameplayId id) : game(game) {
    game.openMachine(id);
    scene = game.scene<GameplayScene>();
}

ModelLevel& Machine::model() const {
    return *scene->objModel();
}

SlotMachineNode& Machine::view() const {
    return *scene->objSlotMachine();
}

std::size_t Machine::cell(int col, int row) const {
    return row * model().logic_slotColsCount + col;
}

// Neighbouring reels draw on different halves of the symbols, and none of those pays alone.
std::string Machine::losingGrid() const {
    std::string symbols = ordinarySymbols(model());
    for (const SlotWinRuleStruct& rule : model().logic_winRules) {
        // Works on a copy, since the erasing would alter the rule. A pattern with one symbol left
        // besides the wildcards pays without neighbours, so that symbol can't be filler.
        std::string pattern = rule.pattern;
        std::erase(pattern, model().logic_symbolIdAny);
        if (pattern.size() == 1) std::erase(symbols, pattern.front());
    }

    // At least two symbols must be left, or the remainder below divides by zero. With eight, even
    // columns draw on indices 0 to 3 and odd ones on 4 to 7: row 0, column 1 takes 4 + 1 = 5.
    const std::size_t half = symbols.size() / 2;
    std::string grid;
    for (int row = 0; row < model().logic_slotRowsCount; ++row) {
        for (int col = 0; col < model().logic_slotColsCount; ++col)
            grid += symbols[col % 2 * half + (row + col) % half];
    }
    return grid;
}

std::string Machine::winningGrid(int count) const {
    std::string grid = losingGrid();
    const std::vector<int>& rows = LinesManager::manager().getLineRuleByLineNumber(1).rows;
    // A count above the number of columns fills the whole line.
    for (int col = 0; col < std::min(count, model().logic_slotColsCount); ++col) {
        grid[cell(col, rows[col])] = ordinarySymbols(model()).front();
    }
    return grid;
}

std::string Machine::gridFor(kSpecialWinAction action) const {
    const SlotSpecialRuleStruct* easiest = nullptr;
    for (const SlotSpecialRuleStruct& rule : model().logic_specialRules) {
        // Among rules with equal counts the first one stays.
        if (rule.action == action && (!easiest || rule.count < easiest->count)) easiest = &rule;
    }
    if (!easiest) return {};
    std::string grid = losingGrid();
    // Fills from the end of the string, which is the right end of the top row.
    std::fill_n(grid.rbegin(), easiest->count, easiest->symbolId);
    return grid;
}

void Machine::force(const std::string& grid) {
    model().logic_columnZeroStateChance = {};
    SpinSequenceManager::manager().setNextVerboseSequence(grid);
}

// An empty grid, which is also what `gridFor` gives without a matching rule, leaves the spin
// unforced.
void Machine::spin(const std::string& grid) {
    if (!grid.empty()) force(grid);
    game.tap("btn-spin.png");
}

void Machine::waitFor(SlotMachineNode::State state) {
    game.waitUntil("state " + std::to_string(state), [&] {
        collect();
        return view().getState() == state;
    });
}

bool Machine::isReady() const {
    // The running scene is compared first, so the stored pointer isn't followed once another scene
    // has taken over.
    return game.scene() == scene && Engine::director().isSettled() && scene->isAllowUserInteractWithSlotMachineUI();
}

bool Machine::collect() {
    for (const Label* label : game.findAll<Label>()) {
        if (label->text() != "Collect" && label->text() != "Continue" && label->text() != "Later") continue;
        game.tap(*label);
        // Stops after one tap, so labels found before it aren't used after it.
        return true;
    }
    return false;
}

void Machine::playOut() {
    game.waitUntil(
        "the end of the spin",
        [this] {
            if (!isReady()) game.wait(0.2);
            // A popup closed in this round makes the check fail, so readiness is judged again in a
            // later round.
            return !collect() && isReady();
        },
        20);
}

void tourMachines(Game& game) {
    // Relies on the machine ids being consecutive between these two.
    for (int id = kGameplayQuenvath; id <= kGameplayGemmora; ++id) {
        Machine machine(game, static_cast<kGameplayId>(id));
        machine.spin(machine.winningGrid());
        game.wait(5);
        SceneManager::manager().runSceneMainMenu();
        game.wait(1);
    }
}
