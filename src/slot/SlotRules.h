#pragma once

// The plain records in which a machine is described: its symbols, paylines, paytable and special rules.

#include <span>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "slot/SymbolAnimation.h"
#include "slot/SymbolId.h"

enum kSlotMachineType : int {
    kSlotMachineStandardType = 1,       // Every spin stands alone.
    kSlotMachinePushRightOnWinType = 2, // After a win the reels shift right and the spin goes on.
    kSlotMachineCascadeType = 3,        // Winning symbols drop out, new ones fall in, and the spin goes on.
};

enum kSpecialWinAction : int {
    kSpecialWinActionFreeSpins = 1, // The rule's parameter is the number of spins, its value their multiplier.
    kSpecialWinActionExperience = 2,
    kSpecialWinActionBonusGame = 3, // The rule's parameter is the picks or points, its value the level, 1 to 3.
    kSpecialWinActionDeal = 4,
    kSpecialWinActionBigWin = 5,
    kSpecialWinActionBoost = 6,
    kSpecialWinActionShowPerson = 7,
    kSpecialWinActionHiddenMagic = 8,
    kSpecialWinActionJackpot = 9,
    kSpecialWinActionCollectionItem = 10,
};

struct SlotSymbolParamsStruct {
    SymbolId symbolId = kNoSymbol;
    std::string iconName{};
    int maxCount = 0; // The most cells of one grid that ordinary draws may give this symbol.
};

// One line of the paytable.
struct SlotWinRuleStruct {
    std::span<const SymbolId> symbols() const { return pattern; }

    std::string pattern{}; // A symbol for each column, such as "AAA--".
    int payout = 0;        // Coins for each coin of the bet per line.
    bool isWildAllowed = false;
    SymbolAnimation animation{};
};

// One payline.
struct SlotLineRuleStruct {
    static constexpr int kNotFound = -1;

    int number = kNotFound; // From 1.
    std::string pattern{};  // `rows`, as digits.
    std::vector<int> rows{};
};

// Fires when exactly `count` visible cells hold the symbol.
struct SlotSpecialRuleStruct {
    SymbolId symbolId = kNoSymbol;
    int count = 0;
    kSpecialWinAction action{};
    SymbolAnimation animation{};
    int parameter = 0;
    int value = 0;
};

// An animated symbol on a page of the paytable book.
struct PaytableIconStruct {
    int page = 1; // From 1.
    SymbolId symbolId = kNoSymbol;
    SymbolAnimation animation{};
    Vec2 position{}; // From the page's centre.
    float scale = 1;
};
