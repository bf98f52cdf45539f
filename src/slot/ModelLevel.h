#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "core/UserMoney.h"
#include "slot/LastSpinEventParamsStruct.h"
#include "slot/SlotGrid.h"
#include "slot/SlotRules.h"

class SlotMachineIconNode;
enum kBonusGameId : int;
enum kDoubleGameType : int;
enum kGameplayId : int;

// One opened slot machine. Its definition fills the `logic_` fields once; the generator fills the grid and the record
// of the last spin; the screens read both. Columns count from the left and rows from the bottom, and row
// `logic_slotRowsCount` is the extra one above the window, which shows only while the reels move.
class ModelLevel {
public:
    template <class T>
    using PerColumn = std::array<T, kMaxSlotColumns>;

    // A visible symbol's part in a cascade: it has won and is gone, or it falls to a lower row.
    struct CascadeMove {
        static constexpr int kRemoved = -1;

        bool isRemoved() const { return toRow == kRemoved; }

        int col;
        int row;
        int toRow;
    };

    ModelLevel();

    UserMoney getTotalBet() const;
    UserMoney getMaxAllowTotalBet() const;

    // The player's level caps the ladder. Past either end, a step wraps or answers zero.
    void betValue_add(UserMoney value);
    UserMoney betValue_getMin() const;
    UserMoney betValue_getMax() const;
    UserMoney betValue_getNext(UserMoney current, bool wrap) const;
    UserMoney betValue_getPrev(UserMoney current, bool wrap) const;

    // A `current` of 0 stands for `state_linesCount`.
    void linesCount_add(int count);
    int linesCount_getVariantsList() const;
    int linesCount_getMin() const;
    int linesCount_getMax() const;
    int linesCount_getNext(int current, bool wrap) const;
    int linesCount_getPrev(int current, bool wrap) const;
    int getTotalLinesCount() const { return linesCount_getMax(); }

    void setSymbolIdAtPosition(int col, int row, SymbolId id) { logic_slotSymbols.set(col, row, id); }
    SymbolId getSymbolIdAtPosition(int col, int row, bool withZeroState) const;
    void cleanSlotMachineSymbols();

    void setSlotMachineColumnInZeroState(int col, bool isZero);
    bool isSlotMachineColumnInZeroState(int col) const;

    // A fixed cell keeps its symbol through the next step of a chain.
    void setFixedSymbolState(int col, int row);
    bool isFixedSymbolState(int col, int row) const { return getFixedSymbolState(col, row) != kNoSymbol; }
    bool isFixedSymbolStateExists() const { return !logic_fixedSymbols.isEmpty(); }
    SymbolId getFixedSymbolState(int col, int row) const { return logic_fixedSymbols.at(col, row); }
    void releaseAllFixedSymbols() { logic_fixedSymbols.clear(); }

    // After a winning step, these move the symbols and fix those that stay; the gaps hold the "any" id.
    void pushSymbolsRight();
    std::vector<CascadeMove> dropWinningSymbols();

    // A hidden-magic cell covers its symbol until the win show reveals it.
    void setHiddenMagicSymbolAtPosition(int col, int row) { logic_hiddenMagicSymbols.set(col, row, true); }
    bool isHiddenMagicSymbolAtPosition(int col, int row) const { return logic_hiddenMagicSymbols.at(col, row); }
    void resetHiddenMagicSymbols() { logic_hiddenMagicSymbols.clear(); }
    // Lets the machine cover cells afresh, and answers whether it did.
    bool applyHiddenMagicSymbols(bool hasWin, bool isBigWin);
    // Answers the reveal's duration in seconds. Defined with the reel view.
    float playHiddenMagicSymbolAnimation(SlotMachineIconNode& icon) const;

    // 0 for a symbol that the machine does not know.
    int getSymbolMaxCount(SymbolId id) const;
    bool state_isHasWinSpecialAction(kSpecialWinAction action) const;
    bool isDropAnimationForSymbolExists(SymbolId id) const { return logic_dropAnimations.contains(id); }
    SymbolAnimation getDropAnimationForSymbol(SymbolId id) { return logic_dropAnimations[id]; }

    SlotGrid<SymbolId> logic_slotSymbols;
    PerColumn<bool> logic_slotColumnsInZeroState{};
    SlotGrid<bool> logic_hiddenMagicSymbols;
    SlotGrid<SymbolId> logic_fixedSymbols;
    std::vector<UserMoney> logic_betValues;    // Per line, ascending.
    std::vector<int> logic_linesCountVariants; // Ascending.

    int state_spinsCount = 0;
    int state_spinStep = 0; // 1 for a fresh spin, and one more for each further step of its chain.
    UserMoney state_betValue{};
    int state_linesCount = 0;
    LastSpinEventParamsStruct state_lastSpin;
    UserMoney state_lastWin{}; // The stake of a double-up game.
    bool state_isDoubleAvailable = false;
    int state_bonusGameLevel = 0;

    kGameplayId logic_gameplayId{};
    int logic_spriteBatchesCount = 1;
    kSlotMachineType logic_slotMachineType = kSlotMachineStandardType;
    kDoubleGameType logic_doubleGameType;
    kBonusGameId logic_bonusGameId{};
    int logic_slotColsCount = 0;
    int logic_slotRowsCount = 0;
    bool logic_isStackedSymbols = false; // Draws repeat in runs, and a column may hold a symbol more than once.
    std::vector<SlotWinRuleStruct> logic_winRules;
    std::vector<SlotSpecialRuleStruct> logic_specialRules;
    std::map<SymbolId, SlotSymbolParamsStruct> logic_symbolsParams;
    std::string logic_symbolsPool; // Each symbol as many times as its weight.

    SymbolId logic_symbolIdWild = kNoSymbol;
    SymbolId logic_symbolIdScatter = kNoSymbol;
    SymbolId logic_symbolIdBonus = kNoSymbol;
    SymbolId logic_symbolIdExperience = kNoSymbol;
    SymbolId logic_symbolIdHiddenMagic = kNoSymbol;
    SymbolId logic_symbolIdAny = kNoSymbol;
    SymbolId logic_symbolIdZero = 'Z';
    SymbolId logic_symbolIdVideoAd = kNoSymbol;
    SymbolId logic_symbolIdDeal = kNoSymbol;
    SymbolId logic_symbolIdJackpot = kNoSymbol;
    SymbolId logic_symbolIdCollectionItem = kNoSymbol;

    // One symbol short of the smallest win.
    int logic_bonusTeaseCount = 0;
    int logic_scatterTeaseCount = 0;

    // A column in zero state stops between two symbols, and matches nothing.
    PerColumn<float> logic_columnZeroStateChance{};
    // The chance that a drawn wild is kept.
    PerColumn<float> logic_columnWildChance{1, 1, 1, 1, 1, 1};
    PerColumn<bool> logic_columnWildExpand{};
    // By the number of wilds that stand in for other symbols on a winning line.
    std::array<int, kMaxSlotColumns + 1> logic_wildsCountMultiplier{1, 1, 1, 1, 1, 1, 1};

    int logic_rulesbookPagesCount = 0;
    std::vector<PaytableIconStruct> logic_paytableIcons;
    std::map<SymbolId, std::string> logic_symbolMagicObjects; // The picture with which a symbol sparkles.
    SymbolAnimation logic_winAnimationWild{.type = SymbolAnimation::kTypeUnset};
    std::map<SymbolId, SymbolAnimation> logic_dropAnimations;
};

inline bool ModelLevel::isSlotMachineColumnInZeroState(int col) const {
    return col >= 0 && col < kMaxSlotColumns && logic_slotColumnsInZeroState[col];
}

inline SymbolId ModelLevel::getSymbolIdAtPosition(int col, int row, bool withZeroState) const {
    if (withZeroState && isSlotMachineColumnInZeroState(col)) return logic_symbolIdZero;
    if (isHiddenMagicSymbolAtPosition(col, row)) return logic_symbolIdHiddenMagic;
    return logic_slotSymbols.at(col, row);
}
