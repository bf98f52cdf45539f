/*
 * Writes special symbols over cells of a drawn grid. The columns' zero states are settled first,
 * because random placement consults them when it picks a row, and wilds expand last, over whatever
 * was placed before. Scatter and bonus share one routine, which either sets up a winning number or
 * leaves a few near misses. Sequences given as strings go through `overwrite`, which replaces
 * cells one by one.
 */
#include "slot/SymbolPlacer.h"

#include "app/AppMain.h"
#include "core/Helper.h"
#include "slot/ModelLevel.h"

using tarvol::Helper;

namespace {

constexpr int kScatterCountDie = 12;
constexpr int kBonusCountDie = 25;

bool isNearMissDue() {
    // Zero counts as a multiple, so 26 of the 101 values pass, slightly more than a quarter.
    return Helper::getRandInt(0, 100) % 4 == 0;
}

bool isWildIn(const ModelLevel& model, int col) {
    // The extra row on top is not searched, so a wild there does not make its column expand.
    for (int row = 0; row < model.logic_slotRowsCount; ++row) {
        if (model.getSymbolIdAtPosition(col, row, false) == model.logic_symbolIdWild) return true;
    }
    return false;
}

} // namespace

// A symbol that wins by its number on the grid.
struct SymbolPlacer::Trigger {
    SymbolId id;
    int teaseCount;
    int countDie; // Of its faces, one sets up five symbols, three set up four, and the others three.
    const char* warningTitle;
};

void SymbolPlacer::placeSpecialSymbols(const Plan& plan) {
    if (!plan.isOpeningGrid) generateNextState_columnsInZeroState();
    generateNextState_scatterSymbols(plan.scatterChance);
    generateNextState_bonusSymbols(plan.bonusChance);
    generateNextState_experienceSymbols(plan);
    if (plan.isDealDue) generateNextState_dealSymbol_set();
    if (plan.isVideoAdDue) generateNextState_videoAdSymbols_set();
    generateNextState_wildSymbolsPostProcessing(plan.isOpeningGrid);
}

void SymbolPlacer::generateNextState_columnsInZeroState() {
    for (int col = 0; col < model.logic_slotColsCount; ++col) {
        // Each column is set either way, which clears the state left by an earlier attempt. A
        // chance of 0 takes no random number.
        const float chance = model.logic_columnZeroStateChance[col];
        model.setSlotMachineColumnInZeroState(col, chance > 0 && Helper::getRandFloat() <= chance);
    }
}

void SymbolPlacer::generateNextState_scatterSymbols(std::optional<float> chance) {
    placeTrigger({model.logic_symbolIdScatter, model.logic_scatterTeaseCount, kScatterCountDie,
                  "SpinSequenceManager::generateNextState_scatterSymbols_verbose()"},
                 chance);
}

void SymbolPlacer::generateNextState_bonusSymbols(std::optional<float> chance) {
    placeTrigger({model.logic_symbolIdBonus, model.logic_bonusTeaseCount, kBonusCountDie,
                  "SpinSequenceManager::generateNextState_bonusSymbols_verbose()"},
                 chance);
}

void SymbolPlacer::generateNextState_experienceSymbols(const Plan& plan) {
    const SymbolId id = model.logic_symbolIdExperience;
    if (id == kNoSymbol) return;

    if (plan.isOpeningGrid) {
        // The middle cell, rounded down: 5 columns and 3 rows give column 2, row 1, while 4
        // columns give column 1.
        model.setSymbolIdAtPosition((model.logic_slotColsCount - 1) / 2, (model.logic_slotRowsCount - 1) / 2, id);
    } else if (Helper::getRandFloat() <= plan.experienceChance) {
        setSymboldAtRandomPosition(id);
    }
}

void SymbolPlacer::generateNextState_dealSymbol_set() {
    setSymboldAtRandomPosition(model.logic_symbolIdDeal);
}

void SymbolPlacer::generateNextState_videoAdSymbols_set() {
    setSymboldAtRandomPosition(model.logic_symbolIdVideoAd);
}

void SymbolPlacer::generateNextState_wildSymbolsPostProcessing(bool isOpeningGrid) {
    for (int col = 0; col < model.logic_slotColsCount; ++col) {
        // On the opening grid an expanding column turns wild even without a wild in it.
        if (!model.logic_columnWildExpand[col] || !(isOpeningGrid || isWildIn(model, col))) continue;

        // Runs one past the window, so that the extra row turns wild as well.
        for (int row = 0; row <= model.logic_slotRowsCount; ++row) {
            model.setSymbolIdAtPosition(col, row, model.logic_symbolIdWild);
        }
    }
}

void SymbolPlacer::placeTrigger(const Trigger& trigger, std::optional<float> chance) {
    if (trigger.id == kNoSymbol) return;

    // Without a chance no random number is taken here, and the symbol goes straight to its near
    // misses.
    const int count = chance && Helper::getRandFloat() <= *chance ? drawWinningCount(trigger) : 0;
    for (int placed = 0; placed < count; ++placed) setSymboldAtRandomPosition(trigger.id);
    // A set-up win gets no near misses on top; a failed chance or a count of 0 falls through to
    // them.
    if (count > 0) return;

    for (int tease = 0; tease < trigger.teaseCount; ++tease) {
        if (isNearMissDue()) setSymboldAtRandomPosition(trigger.id);
    }
}

int SymbolPlacer::drawWinningCount(const Trigger& trigger) const {
    switch (model.getSymbolMaxCount(trigger.id)) {
        case 0: return 0;
        case 3: return 3;
        case 5: {
            // For scatter this makes five in 1 of 12 cases, four in 3 and three in 8; for bonus it
            // is 1, 3 and 21 of 25.
            const int face = Helper::getRandInt(1, trigger.countDie);
            if (face == 1) return 5;
            return face <= 4 ? 4 : 3;
        }
        default:
            // Any other limit, 4 included, warns and sets up no win, though near misses may still
            // follow.
            AppMain::WARNING(trigger.warningTitle, "Cannot detect symbolds require for scatter win state");
            return 0;
    }
}

void SymbolPlacer::setSymboldAtRandomPosition(SymbolId id) {
    if (id == kNoSymbol || model.logic_slotColsCount <= 0 || model.logic_slotRowsCount <= 0) return;

    const int col = Helper::getRandInt(0, model.logic_slotColsCount - 1);
    int row = Helper::getRandInt(0, model.logic_slotRowsCount - 1);
    // Half of that cell is below the window.
    if (row == 0 && model.isSlotMachineColumnInZeroState(col)) row = 1;
    model.setSymbolIdAtPosition(col, row, id);
}

void SymbolPlacer::overwrite(std::string_view sequence, char skipped) {
    const int cols = model.logic_slotColsCount;
    // With 5 columns, cell 7 is column 2 of row 1. Characters beyond the window are ignored, and
    // the extra row is not reached.
    for (int cell = 0; cell < cols * model.logic_slotRowsCount && cell < std::ssize(sequence); ++cell) {
        if (sequence[cell] != skipped) model.setSymbolIdAtPosition(cell % cols, cell / cols, sequence[cell]);
    }
}
