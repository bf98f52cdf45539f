#pragma once

#include <vector>

#include "core/UserMoney.h"
#include "slot/SlotRules.h"

class ModelLevel;

struct SlotWinLineStruct {
    SlotLineRuleStruct line{};
    SlotWinRuleStruct rule{};
    UserMoney coins{}; // As shown: on a standard machine, with the boost.
};

struct SlotWinSpecialStruct {
    SlotSpecialRuleStruct rule{};
    UserMoney coins{}; // Only the deal symbol wins any.
};

// The result of one generated step. A spin is a chain of steps: one on a standard machine, and on the others as many as
// keep winning, and one more, up to `SpinSequenceManager::kMaxChainSteps`.
struct LastSpinEventParamsStruct {
    // Readies the record for the next step. The stake, the running total and `isFreeSpin` last through a chain.
    void reset(const ModelLevel& model, bool isNewSpin);

    std::vector<SlotWinLineStruct> winLines;
    std::vector<SlotWinLineStruct> winLinesCompleted; // The lines that the win show has yet to show.
    std::vector<SlotWinSpecialStruct> winSpecials;    // In the order in which they are to be shown.
    bool isFreeSpin = false;
    bool isChainClosed = false;
    UserMoney totalBet{};
    UserMoney totalWin{}; // Of the whole chain, before boosts.
    UserMoney coinsWin{}; // Of this step, before boosts.
};
