/*
 * Steps through the bet and line ladders, and rearranges the symbol grid between the steps of a
 * spin chain. The ladder calls share one lookup, which finds nothing for a value off the ladder;
 * the highest bet and the next bet are also held under the largest bet of the player's level,
 * asked for on each call. A cascade takes its winning cells from the lines in `state_lastSpin`, so
 * that record must still belong to the current grid when symbols are dropped. Pushing and dropping
 * both end by fixing the cells that still hold a symbol.
 */
#include "slot/ModelLevel.h"

#include <algorithm>
#include <optional>

#include "app/GameIds.h"
#include "core/PlexoraBasicGateway.h"
#include "machines/ModelBuilder_Dontasco.h"
#include "slot/BetsManager.h"

namespace {

UserMoney playersBetCap() {
    return BetsManager::manager().getBetMaxValue(PlexoraBasicGateway::gateway().getLevel());
}

// The rung `steps` away from `current`, if the ladder has both.
template <class T>
std::optional<T> neighbour(const std::vector<T>& ladder, T current, int steps) {
    // Only an exact match counts. On a ladder of 1, 5, 10, a step of +1 from 5 gives 10, while a
    // step from 7, or up from 10, gives nothing.
    const auto found = std::ranges::find(ladder, current);
    if (found == ladder.end()) return std::nullopt;

    const auto index = found - ladder.begin() + steps;
    if (index < 0 || index >= std::ssize(ladder)) return std::nullopt;
    return ladder[index];
}

bool isColumn(int col) {
    return col >= 0 && col < kMaxSlotColumns;
}

// A column in which the rule takes any symbol is no part of the win, though the line runs through
// it, so its symbol survives a cascade.
bool isPartOfWin(const ModelLevel& model, int col, int row) {
    return std::ranges::any_of(model.state_lastSpin.winLines, [&](const SlotWinLineStruct& win) {
        const auto symbols = win.rule.symbols();
        return win.line.rows[col] == row && col < std::ssize(symbols) && symbols[col] != model.logic_symbolIdAny;
    });
}

void fixAllSymbols(ModelLevel& model) {
    // Old fixes must go first: fixing skips a cell that is already fixed, which would then keep
    // the symbol it held before the move.
    model.releaseAllFixedSymbols();
    for (int col = 0; col < model.logic_slotColsCount; ++col) {
        for (int row = 0; row <= model.logic_slotRowsCount; ++row) {
            if (model.logic_slotSymbols.at(col, row) != model.logic_symbolIdAny) model.setFixedSymbolState(col, row);
        }
    }
}

} // namespace

ModelLevel::ModelLevel() : logic_doubleGameType(kDoubleGameCardGuess) {}

UserMoney ModelLevel::getTotalBet() const {
    return state_betValue * state_linesCount;
}

UserMoney ModelLevel::getMaxAllowTotalBet() const {
    return betValue_getMax() * linesCount_getMax();
}

void ModelLevel::betValue_add(UserMoney value) {
    logic_betValues.push_back(value);
}

UserMoney ModelLevel::betValue_getMin() const {
    return logic_betValues.empty() ? UserMoney::ZERO : logic_betValues.front();
}

// Relies on the ascending order: the bet just before the first one over the cap is the largest
// allowed. With bets of 1, 5, 10 and a cap of 7 that is 5. An empty ladder, or one that starts
// over the cap, has no such bet and gives zero.
UserMoney ModelLevel::betValue_getMax() const {
    const UserMoney cap = playersBetCap();
    const auto above = std::ranges::find_if(logic_betValues, [cap](UserMoney bet) { return bet > cap; });
    return above == logic_betValues.begin() ? UserMoney::ZERO : *std::prev(above);
}

UserMoney ModelLevel::betValue_getNext(UserMoney current, bool wrap) const {
    const auto next = neighbour(logic_betValues, current, +1);
    // A bet over the cap ends the ladder early: with bets of 1, 5, 10 and a cap of 7, the step up
    // from 5 wraps to 1.
    if (next && *next <= playersBetCap()) return *next;
    return wrap ? betValue_getMin() : UserMoney::ZERO;
}

UserMoney ModelLevel::betValue_getPrev(UserMoney current, bool wrap) const {
    return neighbour(logic_betValues, current, -1).value_or(wrap ? betValue_getMax() : UserMoney::ZERO);
}

void ModelLevel::linesCount_add(int count) {
    logic_linesCountVariants.push_back(count);
}

// Answers how many variants there are, not the variants themselves.
int ModelLevel::linesCount_getVariantsList() const {
    return static_cast<int>(logic_linesCountVariants.size());
}

int ModelLevel::linesCount_getMin() const {
    return logic_linesCountVariants.empty() ? 0 : logic_linesCountVariants.front();
}

int ModelLevel::linesCount_getMax() const {
    return logic_linesCountVariants.empty() ? 0 : logic_linesCountVariants.back();
}

int ModelLevel::linesCount_getNext(int current, bool wrap) const {
    const int from = current == 0 ? state_linesCount : current;
    return neighbour(logic_linesCountVariants, from, +1).value_or(wrap ? linesCount_getMin() : 0);
}

int ModelLevel::linesCount_getPrev(int current, bool wrap) const {
    const int from = current == 0 ? state_linesCount : current;
    return neighbour(logic_linesCountVariants, from, -1).value_or(wrap ? linesCount_getMax() : 0);
}

// Clears the symbols and the zero states only; fixed and hidden-magic cells have their own resets.
void ModelLevel::cleanSlotMachineSymbols() {
    logic_slotSymbols.clear();
    logic_slotColumnsInZeroState.fill(false);
}

void ModelLevel::setSlotMachineColumnInZeroState(int col, bool isZero) {
    if (isColumn(col)) logic_slotColumnsInZeroState[col] = isZero;
}

void ModelLevel::setFixedSymbolState(int col, int row) {
    // The first fix stands: a later call for the same cell does not take over the symbol that is
    // there by then.
    if (!isFixedSymbolState(col, row)) logic_fixedSymbols.set(col, row, logic_slotSymbols.at(col, row));
}

void ModelLevel::pushSymbolsRight() {
    for (int row = 0; row <= logic_slotRowsCount; ++row) {
        // From right to left, so that each symbol is read before its cell is overwritten.
        for (int col = logic_slotColsCount - 1; col > 0; --col) {
            setSymbolIdAtPosition(col, row, logic_slotSymbols.at(col - 1, row));
        }
        setSymbolIdAtPosition(0, row, logic_symbolIdAny);
    }
    fixAllSymbols(*this);
}

std::vector<ModelLevel::CascadeMove> ModelLevel::dropWinningSymbols() {
    std::vector<CascadeMove> moves;
    for (int col = 0; col < logic_slotColsCount; ++col) {
        int landingRow = 0;
        for (int row = 0; row < logic_slotRowsCount; ++row) {
            // Survivors fill the column from the bottom in their old order. With three rows and a
            // win in row 0 alone, row 0 is removed, 1 moves to 0, 2 moves to 1, and row 2 is left
            // with the "any" id.
            const int toRow = isPartOfWin(*this, col, row) ? CascadeMove::kRemoved : landingRow++;
            if (toRow == row) continue;

            const CascadeMove& move = moves.emplace_back(CascadeMove{col, row, toRow});
            // A symbol only falls to a row that this loop has already handled, so nothing unread
            // is overwritten. It must be copied before its old cell is emptied below.
            if (!move.isRemoved()) setSymbolIdAtPosition(col, toRow, logic_slotSymbols.at(col, row));
            setSymbolIdAtPosition(col, row, logic_symbolIdAny);
        }
    }
    fixAllSymbols(*this);
    return moves;
}

bool ModelLevel::applyHiddenMagicSymbols(bool hasWin, bool isBigWin) {
    // The reset comes before the machine check, so a machine without this feature ends with no
    // covered cells.
    resetHiddenMagicSymbols();
    return logic_gameplayId == kGameplayDontasco &&
           ModelBuilder_Dontasco::applyHiddenMagicSymbols(*this, hasWin, isBigWin);
}

bool ModelLevel::state_isHasWinSpecialAction(kSpecialWinAction action) const {
    return std::ranges::any_of(state_lastSpin.winSpecials,
                               [action](const SlotWinSpecialStruct& win) { return win.rule.action == action; });
}

int ModelLevel::getSymbolMaxCount(SymbolId id) const {
    const auto symbol = logic_symbolsParams.find(id);
    return symbol == logic_symbolsParams.end() ? 0 : symbol->second.maxCount;
}
