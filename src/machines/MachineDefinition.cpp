/*
 * Turns a machine's constant tables into a playable setup. The helpers read the definition and
 * fill a ModelLevel in turn: paylines and bets, grid size, symbols, win rules, reel tuning,
 * effects, paytable. Paylines go into the shared LinesManager and not into the model, so the last
 * machine set up owns them. The longer entry point then adds the bonus and double games and lets
 * the machine dress the shared GameplayUI.
 */
#include "machines/MachineDefinition.h"

#include <algorithm>
#include <sstream>
#include <string>
#include <utility>

#include "app/GameplayUI.h"
#include "slot/BetsManager.h"
#include "slot/LinesManager.h"
#include "slot/ModelBuilder.h"
#include "slot/ModelLevel.h"

namespace {

void buildLines(const MachineDefinition& machine, ModelLevel& model) {
    LinesManager& lines = LinesManager::manager();
    // Columns are tested before rows, so three or six columns pick their table whatever `rows`
    // says. Rows decide only between 5x4 and 5x3.
    if (machine.columns == 3) {
        lines.buildLinesTable_slot3x3(machine.lines);
    } else if (machine.columns == 6) {
        lines.buildLinesTable_slot6x4(machine.lines);
    } else if (machine.rows == 4) {
        lines.buildLinesTable_slot5x4(machine.lines);
    } else {
        lines.buildLinesTable_slot5x3(machine.lines);
    }

    if (std::empty(machine.lineChoices)) {
        lines.buildLinesChooses(model, machine.lines);
    } else {
        lines.buildLinesChooses(model, machine.lineChoices);
    }
}

void addSymbols(const MachineDefinition& machine, ModelLevel& model) {
    // The flag tells whether there is an experience symbol. kStill merely fills the animation
    // argument when there is none.
    ModelBuilder::logic_setSymbolBasics(model, machine.experience.has_value(),
                                        machine.experience.value_or(kStill).build());
    for (const auto& symbol : machine.symbols) {
        ModelBuilder::logic_setSymbol(model, symbol.id, symbol.icon, symbol.maxCount, symbol.weight);
    }
}

void addRuns(const MachineDefinition& machine, const MachineDefinition::Pay& pay, ModelLevel& model) {
    const SymbolAnimation animation = pay.animation.build();
    for (auto [length, payout] : {std::pair{6, pay.x6}, {5, pay.x5}, {4, pay.x4}, {3, pay.x3}, {2, pay.x2}}) {
        // The skip also guards the subtraction below: with five columns and a length of six,
        // `columns - length` would be -1, which as a string size is huge and throws. A pay longer
        // than the reels must therefore stay 0.
        if (payout == 0) continue;
        const std::string run(length, pay.id);
        const std::string rest(machine.columns - length, model.logic_symbolIdAny);
        // With five columns, x3 of '7' becomes "777" followed by two any-symbol ids.
        ModelBuilder::logic_setWinRule(model, run + rest, payout, true, animation);
        // A run across the full width has no rest, and its mirror would be the same pattern
        // entered twice.
        if (machine.paysBothWays && !rest.empty()) {
            ModelBuilder::logic_setWinRule(model, rest + run, payout, true, animation);
        }
    }
}

void addPatterns(const MachineDefinition::PatternPay& pay, ModelLevel& model) {
    // Reading by whitespace means that extra spaces yield no empty pattern. Every pattern of the
    // row gets the same payout and animation.
    std::istringstream patterns(pay.patterns);
    for (std::string pattern; patterns >> pattern;) {
        ModelBuilder::logic_setWinRule(model, pattern, pay.payout, pay.isWildAllowed, pay.animation.build());
    }
}

void addRules(const MachineDefinition& machine, ModelLevel& model) {
    for (const auto& pay : machine.pays) addRuns(machine, pay, model);
    for (const auto& pay : machine.patternPays) addPatterns(pay, model);
    for (const auto& rule : machine.bonusRules) {
        ModelBuilder::logic_setSpecialRule(model, model.logic_symbolIdBonus, rule.count, kSpecialWinActionBonusGame,
                                           rule.animation.build(), rule.picks, rule.level);
    }
    for (const auto& rule : machine.scatterRules) {
        ModelBuilder::logic_setSpecialRule(model, model.logic_symbolIdScatter, rule.count, kSpecialWinActionFreeSpins,
                                           rule.animation.build(), rule.spins, rule.multiplier);
    }
}

void tuneReels(const MachineDefinition& machine, ModelLevel& model) {
    model.logic_slotMachineType = machine.type;
    model.logic_isStackedSymbols = machine.isStacked;
    // The copy checks no bounds, so a list must not be longer than the model's array. Columns past
    // the end of a shorter list keep the value they had.
    std::ranges::copy(machine.zeroStateChances, model.logic_columnZeroStateChance.begin());
    std::ranges::copy(machine.wildChances, model.logic_columnWildChance.begin());
    if (machine.expandingWildColumn) model.logic_columnWildExpand.at(*machine.expandingWildColumn) = true;
}

void addEffects(const MachineDefinition& machine, ModelLevel& model) {
    if (machine.wildWin) model.logic_winAnimationWild = machine.wildWin->build();
    for (SymbolId id : machine.drop.ids) model.logic_dropAnimations[id] = machine.drop.value.build();
    for (SymbolId id : machine.sparkle.ids) model.logic_symbolMagicObjects[id] = machine.sparkle.value;
}

void addPaytable(const MachineDefinition& machine, ModelLevel& model) {
    model.logic_rulesbookPagesCount = machine.paytablePages;
    for (const auto& icon : machine.paytableIcons) {
        // Icons are appended, so filling the same model twice would show them twice.
        model.logic_paytableIcons.push_back({icon.page, icon.id, icon.animation.build(), icon.position, icon.scale});
    }
}

} // namespace

void MachineDefinition::initModelStates(ModelLevel& model) const {
    buildLines(*this, model);
    BetsManager::manager().buildBetsListForModel_standard(model);
    model.logic_slotColsCount = columns;
    model.logic_slotRowsCount = rows;
    addSymbols(*this, model);
    addRules(*this, model);
    tuneReels(*this, model);
    addEffects(*this, model);
    addPaytable(*this, model);
}

void MachineDefinition::initModelStatesAndGameplayUI(ModelLevel& model) const {
    initModelStates(model);
    model.logic_spriteBatchesCount = spriteBatches;
    model.logic_bonusGameId = bonusGame;
    model.logic_doubleGameType = doubleGame;
    // The pointer is called unchecked, so each machine played through here must set `present`.
    // Interface fields it leaves out keep their current values.
    present(GameplayUI::I());
}
