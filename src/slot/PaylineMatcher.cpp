#include "slot/PaylineMatcher.h"

#include <algorithm>

#include "slot/LinesManager.h"
#include "slot/ModelLevel.h"

namespace {

// A line that misses a column, or runs outside the window, never pays.
bool isWhole(const SlotLineRuleStruct& line, int cols, int rows) {
    if (std::ssize(line.rows) < cols) return false;
    return std::all_of(line.rows.begin(), line.rows.begin() + cols, [rows](int row) { return row >= 0 && row < rows; });
}

} // namespace

PaylineMatcher::Grid::Grid(const ModelLevel& model) {
    for (int col = 0; col < model.logic_slotColsCount; ++col) {
        for (int row = 0; row < model.logic_slotRowsCount; ++row) {
            const SymbolId id = model.getSymbolIdAtPosition(col, row, true);
            if (id == kNoSymbol) continue;

            rowsHolding[col][id] |= 1 << row;
            filled[col] |= 1 << row;
        }
    }
}

PaylineMatcher::PaylineMatcher(const ModelLevel& model, const LinesManager& lines)
    : owner(&model),
      paytable(model.logic_winRules.data()),
      paytableSize(model.logic_winRules.size()),
      linesRevision(lines.revision()),
      wildId(model.logic_symbolIdWild),
      anyId(model.logic_symbolIdAny),
      cols(std::clamp(model.logic_slotColsCount, 0, kMaxSlotColumns)),
      rows(std::clamp(model.logic_slotRowsCount, 0, kMaxSlotRows - 1)) {
    for (const SlotWinRuleStruct& rule : model.logic_winRules) {
        Rule& compiled =
            rules.emplace_back(Rule{.symbols{}, .payout = rule.payout, .isWildAllowed = rule.isWildAllowed});
        for (int col = 0; col < cols && col < std::ssize(rule.pattern); ++col) {
            if (rule.pattern[col] != anyId) compiled.symbols[col] = rule.pattern[col];
        }
    }
    buildBlocks(lines);
}

bool PaylineMatcher::isBuiltFor(const ModelLevel& model, const LinesManager& lines) const {
    return &model == owner && model.logic_winRules.data() == paytable && model.logic_winRules.size() == paytableSize &&
           lines.revision() == linesRevision && model.logic_symbolIdWild == wildId &&
           model.logic_symbolIdAny == anyId && model.logic_slotColsCount == cols && model.logic_slotRowsCount == rows;
}

void PaylineMatcher::buildBlocks(const LinesManager& lines) {
    const std::vector<SlotLineRuleStruct>& table = lines.getLines();
    const int rowCombinations = 1 << rows;
    for (int first = 0; first < std::ssize(table); first += LineSet::kCapacity) {
        Block& block = blocks.emplace_back(Block{.firstNumber = first + 1,
                                                 .count = std::min<int>(LineSet::kCapacity, std::ssize(table) - first),
                                                 .crossings = std::vector<LineSet>(cols * rowCombinations)});
        for (int line = 0; line < block.count; ++line) {
            const SlotLineRuleStruct& rule = table[first + line];
            if (!isWhole(rule, cols, rows)) continue;

            for (int col = 0; col < cols; ++col) {
                for (Rows combination = 1; combination < rowCombinations; ++combination) {
                    if (combination >> rule.rows[col] & 1)
                        block.crossings[col * rowCombinations + combination].insert(line);
                }
            }
        }
    }

    lineRows.resize(table.size());
    for (std::size_t line = 0; line < table.size(); ++line) {
        for (int col = 0; col < cols && col < std::ssize(table[line].rows); ++col) {
            lineRows[line][col] = static_cast<Rows>(table[line].rows[col]);
        }
    }
}

void PaylineMatcher::findWins(const ModelLevel& model, int multiplier, std::vector<LineWin>& wins) const {
    const Grid grid(model);
    const auto freeSpinsFactor = static_cast<float>(multiplier);

    for (const Block& block : blocks) {
        const int played = std::min(model.state_linesCount - block.firstNumber + 1, block.count);
        if (played <= 0) break;

        // The best win so far of each line in `paying`.
        LineSet paying;
        std::array<LineWin, LineSet::kCapacity> best;

        for (int index = 0; index < std::ssize(rules); ++index) {
            const Rule& rule = rules[index];
            Fit fit;
            if (!fits(rule, grid, fit)) continue;

            LineSet lines = LineSet::first(played);
            LineSet withAMatch;
            for (int col = 0; col < cols; ++col) {
                lines &= crossing(block, col, fit.accepted[col]);
                withAMatch |= crossing(block, col, fit.exact[col]);
            }
            lines &= withAMatch;

            const UserMoney stake = model.state_betValue * rule.payout;
            lines.forEach([&](int line) {
                const float factor =
                    static_cast<float>(model.logic_wildsCountMultiplier[wildsOn(block.firstNumber - 1 + line, fit)]) *
                    freeSpinsFactor;
                const UserMoney win = stake * factor;
                if (win <= (paying.contains(line) ? best[line].win : UserMoney::ZERO)) return;

                paying.insert(line);
                best[line] = {.number = block.firstNumber + line, .rule = index, .win = win};
            });
        }
        paying.forEach([&](int line) { wins.push_back(best[line]); });
    }
}

bool PaylineMatcher::fits(const Rule& rule, const Grid& grid, Fit& fit) const {
    fit.accepted = grid.filled;
    for (int col = 0; col < cols; ++col) {
        const SymbolId wanted = rule.symbols[col];
        if (wanted == kNoSymbol) continue;

        const Rows exact = grid.rowsHolding[col][wanted];
        const Rows wild = rule.isWildAllowed ? grid.rowsHolding[col][wildId] & ~exact : 0;
        if ((exact | wild) == 0) return false;

        fit.accepted[col] = exact | wild;
        fit.exact[col] = exact;
        fit.wild[col] = wild;
    }
    return true;
}

const LineSet& PaylineMatcher::crossing(const Block& block, int col, Rows rows) const {
    return block.crossings[(col << this->rows) + rows];
}

int PaylineMatcher::wildsOn(int line, const Fit& fit) const {
    int wilds = 0;
    for (int col = 0; col < cols; ++col) wilds += fit.wild[col] >> lineRows[line][col] & 1;
    return wilds;
}
