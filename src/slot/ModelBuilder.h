#pragma once

#include <string>

#include "slot/SlotRules.h"

class ModelLevel;
enum kGameplayId : int;

// Builds a machine into a fresh model, and offers the operations by which a machine's definition registers its
// symbols and rules. The definitions themselves are in src/machines.
class ModelBuilder {
public:
    // Also writes the machine's presentation over the defaults in GameplayUI, and makes its paylines the current ones.
    // An id that is no machine leaves the model empty; kGameplayUndefined is a broken contract.
    static void initModelStatesAndGameplayUI(kGameplayId id, ModelLevel& model);

    // `weight` is the number of copies in the pool that the reels draw from.
    static void logic_setSymbol(ModelLevel& model, SymbolId id, const std::string& iconName, int maxCount, int weight);
    static void logic_setWinRule(ModelLevel& model, const std::string& pattern, int payout, bool isWildAllowed,
                                 const SymbolAnimation& animation);
    static void logic_setSpecialRule(ModelLevel& model, SymbolId id, int count, kSpecialWinAction action,
                                     const SymbolAnimation& animation, int parameter, int value);

    // The special symbols that all machines share. Set the column count first: a jackpot takes a symbol in each.
    static void logic_setSymbolBasics(ModelLevel& model, bool withExperience,
                                      const SymbolAnimation& experienceAnimation);
};
