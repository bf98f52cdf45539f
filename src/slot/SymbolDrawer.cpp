/*
 * Fills a grid column by column from a pool in which a symbol weighs as much as the times it
 * occurs. A draw for a cell in the window is tested against the machine's limits and repeated when
 * refused, while the counts behind the tests grow with the grid. `prepare` has to run before
 * `fillGrid`, as limits start at 0 and would refuse every draw.
 */
#include "slot/SymbolDrawer.h"

#include <algorithm>

#include "core/Helper.h"
#include "slot/ModelLevel.h"

namespace {

constexpr int kMaxDrawsPerCell = 50;

// The most repeats that may follow a stacked symbol.
int longestRun(int maxCount) {
    // The division rounds down: a count of 5 gives 3, and 8 gives 6.
    return maxCount < 4 ? 3 : maxCount * 3 / 4;
}

} // namespace

SymbolId SymbolDrawer::getNextRandomSymbolId(const ModelLevel& model, std::string_view pool) {
    // A refused draw uses up a repeat too, so a run that hits its limit wears off and a fresh
    // symbol follows.
    if (model.logic_isStackedSymbols && runRemaining > 0) {
        --runRemaining;
        return runSymbolId;
    }
    if (pool.empty()) return kNoSymbol;

    const SymbolId id = pool[tarvol::Helper::getRandInt(0, static_cast<int>(pool.size()) - 1)];
    if (model.logic_isStackedSymbols) {
        runSymbolId = id;
        runRemaining = tarvol::Helper::getRandInt(1, longestRun(model.getSymbolMaxCount(id)));
    }
    return id;
}

void SymbolDrawer::fillGrid(ModelLevel& model, std::string_view pool) {
    symbolCountsInGrid = {};
    runSymbolId = kNoSymbol;
    runRemaining = 0;
    const int rows = model.logic_slotRowsCount;
    for (int col = 0; col < model.logic_slotColsCount; ++col) {
        symbolCountsInColumn = {};
        for (int row = 0; row < rows; ++row) {
            // Fixed symbols cost no draw and are not counted against the limits.
            const SymbolId fixed = model.getFixedSymbolState(col, row);
            const SymbolId id = fixed != kNoSymbol ? fixed : getNextSymbolId_filteredByRules(model, pool, col);
            model.setSymbolIdAtPosition(col, row, id);
        }
        model.setSymbolIdAtPosition(col, rows, getNextRandomSymbolId(model, pool));
    }
}

void SymbolDrawer::prepare(const ModelLevel& model) {
    symbolLimits = {};
    for (const auto& [id, symbol] : model.logic_symbolsParams) {
        symbolLimits[id] = static_cast<std::uint8_t>(std::clamp(symbol.maxCount, 0, kMaxSlotColumns * kMaxSlotRows));
    }
    // These are only ever placed, never drawn.
    for (const SymbolId id : {model.logic_symbolIdDeal, model.logic_symbolIdVideoAd, model.logic_symbolIdExperience,
                              model.logic_symbolIdScatter, model.logic_symbolIdBonus, model.logic_symbolIdHiddenMagic,
                              model.logic_symbolIdJackpot, model.logic_symbolIdCollectionItem}) {
        // Has to come after the loop above, which may have given these symbols a limit of their
        // own.
        symbolLimits[id] = 0;
    }
}

SymbolId SymbolDrawer::getNextSymbolId_filteredByRules(const ModelLevel& model, std::string_view pool, int col) {
    SymbolId id = kNoSymbol;
    for (int draw = 0; draw < kMaxDrawsPerCell; ++draw) {
        id = getNextRandomSymbolId(model, pool);
        if (tryToKeep(model, id, col)) break;
    }
    // After the last refusal the symbol stands anyway, uncounted, so a pool with nothing allowed
    // cannot hang the loop.
    return id;
}

bool SymbolDrawer::tryToKeep(const ModelLevel& model, SymbolId id, int col) {
    if (id == model.logic_symbolIdWild) {
        const float chance = model.logic_columnWildChance[col];
        if (chance < 1 && tarvol::Helper::getRandFloat() > chance) return false;
    }
    if (!model.logic_isStackedSymbols && symbolCountsInColumn[id] > 0) return false;
    if (symbolCountsInGrid[id] >= symbolLimits[id]) return false;

    ++symbolCountsInColumn[id];
    ++symbolCountsInGrid[id];
    return true;
}
