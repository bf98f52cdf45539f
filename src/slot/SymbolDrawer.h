#pragma once

#include <array>
#include <string_view>

#include "slot/SymbolId.h"

class ModelLevel;

// Draws symbols from a weighted pool. It remembers the run of a stacked symbol from one draw to the next, and what the
// grid being filled already holds.
class SymbolDrawer {
public:
    // Any symbol of the pool; `kNoSymbol` from an empty one.
    SymbolId getNextRandomSymbolId(const ModelLevel& model, std::string_view pool);

    // Draws every cell that is not fixed, within the machine's limits, and the extra row without them.
    void fillGrid(ModelLevel& model, std::string_view pool);

private:
    // A small number for every character there is, as a pool from the backend may hold any.
    class SymbolCounts {
    public:
        unsigned char& operator[](SymbolId id) { return counts[static_cast<unsigned char>(id)]; }

    private:
        std::array<unsigned char, 256> counts{};
    };

    SymbolId getNextSymbolId_filteredByRules(const ModelLevel& model, std::string_view pool, int col);

    SymbolCounts symbolCountsInGrid;
    SymbolCounts symbolCountsInColumn;
    SymbolId runSymbolId = kNoSymbol;
    int runRemaining = 0;
};
