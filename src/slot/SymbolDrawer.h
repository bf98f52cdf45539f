#pragma once

#include <string_view>

#include "slot/SymbolId.h"
#include "slot/SymbolTable.h"

class ModelLevel;

// Draws the ordinary symbols of a machine from a weighted pool. It remembers the run of a stacked symbol from one draw
// to the next, and what the grid being filled already holds.
class SymbolDrawer {
public:
    // Any symbol of the pool; `kNoSymbol` from an empty one.
    SymbolId getNextRandomSymbolId(const ModelLevel& model, std::string_view pool);

    // Takes up the machine's limits, once for the grids of a step.
    void prepare(const ModelLevel& model);
    // Draws every cell that is not fixed, within the machine's limits, and the extra row without them.
    void fillGrid(ModelLevel& model, std::string_view pool);

private:
    SymbolId getNextSymbolId_filteredByRules(const ModelLevel& model, std::string_view pool, int col);
    bool tryToKeep(const ModelLevel& model, SymbolId id, int col);

    SymbolTable symbolLimits;
    SymbolTable symbolCountsInGrid;
    SymbolTable symbolCountsInColumn;
    SymbolId runSymbolId = kNoSymbol;
    int runRemaining = 0;
};
