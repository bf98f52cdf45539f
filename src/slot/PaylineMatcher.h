#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/UserMoney.h"
#include "slot/LineSet.h"
#include "slot/SlotGrid.h"
#include "slot/SlotRules.h"

class LinesManager;
class ModelLevel;

// Finds what the paylines of a grid pay, all lines at once. It is built once for a machine's paytable and payline
// table, and then reads one grid after another.
//
// Each column of the grid first tells which rules its symbols could satisfy there, a bit for each rule; the rules left
// in every column are the only ones worth trying, and most grids leave a few. A rule accepts some rows of each column,
// and the lines that cross every column in an accepted row are the ones it pays on.
class PaylineMatcher {
public:
    struct LineWin {
        int number;    // Of the line, from 1.
        int rule;      // Its place in the paytable.
        UserMoney win; // Before any scale.
    };

    PaylineMatcher(const ModelLevel& model, const LinesManager& lines);

    // Whether the paytable and the paylines are still the ones it was built for.
    bool isBuiltFor(const ModelLevel& model, const LinesManager& lines) const;

    // Appends the wins of the lines that the model plays on its grid, in the order of the lines. For each line the
    // rule that pays most wins; of equals, the first. Every win is multiplied by `multiplier`.
    void findWins(const ModelLevel& model, int multiplier, std::vector<LineWin>& wins) const;

private:
    // Some rows of one column, a bit for each.
    using Rows = std::uint8_t;
    using PerColumn = std::array<Rows, kMaxSlotColumns>;
    // Some rules of a group, a bit for each.
    using Rules = std::uint64_t;
    static constexpr int kRulesPerGroup = 64;

    // A paytable line: a symbol for each column, or none where any symbol will do.
    struct Rule {
        std::array<SymbolId, kMaxSlotColumns> symbols;
        int payout;
        bool isWildAllowed;
    };

    // Up to `kRulesPerGroup` rules, in order.
    struct RuleGroup {
        int first;
        Rules all;
        // By column and symbol: the rules that a cell of that symbol satisfies in that column.
        std::array<std::array<Rules, 256>, kMaxSlotColumns> satisfiedBy;
    };

    // Up to `LineSet::kCapacity` paylines, in order.
    struct LineBlock {
        int firstNumber;
        int count;
        std::vector<LineSet> crossings; // By column and by rows: the lines that cross the column in one of the rows.
    };

    // The visible symbols, with zero-state columns read as such.
    struct Grid {
        explicit Grid(const ModelLevel& model);

        std::array<std::array<SymbolId, kMaxSlotRows>, kMaxSlotColumns> cells{};
        PerColumn filled{};
    };

    // Where a rule is met on one grid: the rows that it accepts in each column, and of those, the rows that hold its
    // very symbol and those where a wild stands in for it.
    struct Fit {
        PerColumn accepted;
        PerColumn exact{};
        PerColumn wild{};
    };

    void buildRuleGroups(const ModelLevel& model);
    void buildLineBlocks(const LinesManager& lines);

    Rules candidates(const RuleGroup& group, const Grid& grid) const;
    Fit fit(const Rule& rule, const Grid& grid) const;
    const LineSet& crossing(const LineBlock& block, int col, Rows rows) const;
    int wildsOn(int line, const Fit& fit) const;

    // What it was built from.
    const ModelLevel* owner;
    const SlotWinRuleStruct* paytable;
    std::size_t paytableSize;
    int linesRevision;
    SymbolId wildId;
    SymbolId anyId;
    int cols;
    int rows;

    std::vector<Rule> rules;
    std::vector<RuleGroup> ruleGroups;
    std::vector<LineBlock> lineBlocks;
    std::vector<PerColumn> lineRows; // By line: the row it takes in each column.
};
