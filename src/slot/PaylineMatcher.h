#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/UserMoney.h"
#include "slot/SlotGrid.h"
#include "slot/SlotRules.h"
#include "slot/SymbolTable.h"

class ModelLevel;

// Finds what the paylines of one grid pay. Most rules of a paytable ask for a symbol in a column that holds none, and
// so fail on every line at once; the matcher sifts those out first, and tries only the few others line by line.
class PaylineMatcher {
public:
    struct Match {
        const SlotWinRuleStruct* rule = nullptr; // None when the line pays nothing.
        UserMoney win{};
    };

    // Reads the model's grid as it is now. Every win is multiplied by `multiplier`.
    PaylineMatcher(const ModelLevel& model, int multiplier);

    bool canAnyLineWin() const { return !candidates.empty(); }
    // The rule that pays most; of equals, the first.
    Match bestMatch(const SlotLineRuleStruct& line) const;

private:
    // Some rows of one column, a bit for each.
    using Rows = std::uint8_t;

    // Where a line must run to satisfy a rule.
    struct Candidate {
        const SlotWinRuleStruct* rule;
        std::array<Rows, kMaxSlotColumns> accepted{};
        std::array<Rows, kMaxSlotColumns> exact{}; // Of those, the rows that hold the very symbol,
        std::array<Rows, kMaxSlotColumns> wild{};  // and those where a wild stands in for it.
    };

    void consider(const SlotWinRuleStruct& rule);
    UserMoney winOf(const Candidate& candidate, const SlotLineRuleStruct& line) const;

    const ModelLevel& model;
    float multiplier;
    std::array<SymbolTable, kMaxSlotColumns> rowsHolding;
    std::array<Rows, kMaxSlotColumns> filledRows{};
    std::vector<Candidate> candidates;
};
