/*
 * Turns a paytable and a payline table into bit sets once, then answers each grid mostly with ANDs
 * and ORs. For a grid, the candidate rules are picked group by group, each is fitted to the rows
 * of every column, and the lines crossing those rows are intersected. The fit also tells where
 * wilds stand in, which sets the multiplier of each line. The built tables depend on the symbol
 * ids and the grid size, while the bet, the number of played lines and the wild multipliers are
 * read from the model on each call.
 */
#include "slot/PaylineMatcher.h"

#include <algorithm>
#include <bit>

#include "slot/LinesManager.h"
#include "slot/ModelLevel.h"

namespace {

constexpr int kSymbols = 256;

// A line that misses a column, or runs outside the window, never pays.
bool isWhole(const SlotLineRuleStruct& line, int cols, int rows) {
    if (std::ssize(line.rows) < cols) return false;
    return std::all_of(line.rows.begin(), line.rows.begin() + cols, [rows](int row) { return row >= 0 && row < rows; });
}

// In ascending order.
void forEachBit(std::uint64_t bits, auto visit) {
    // `bits & (bits - 1)` clears the lowest set bit, so 0b1010 visits 1 and then 3.
    for (; bits != 0; bits &= bits - 1) visit(std::countr_zero(bits));
}

} // namespace

PaylineMatcher::Grid::Grid(const ModelLevel& model) {
    for (int col = 0; col < model.logic_slotColsCount; ++col) {
        for (int row = 0; row < model.logic_slotRowsCount; ++row) {
            // Reads what the player sees: a column in zero state gives the zero id in every row,
            // and a covered cell gives the hidden-magic id, so the symbols beneath do not count.
            const SymbolId id = model.getSymbolIdAtPosition(col, row, true);
            cells[col][row] = id;
            if (id != kNoSymbol) filled[col] |= 1 << row;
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
    buildRuleGroups(model);
    buildLineBlocks(lines);
}

// Compares the paytable by address and size, not rule by rule, so a rule edited in place does not
// show here. The lines are compared by their revision.
bool PaylineMatcher::isBuiltFor(const ModelLevel& model, const LinesManager& lines) const {
    return &model == owner && model.logic_winRules.data() == paytable && model.logic_winRules.size() == paytableSize &&
           lines.revision() == linesRevision && model.logic_symbolIdWild == wildId &&
           model.logic_symbolIdAny == anyId && model.logic_slotColsCount == cols && model.logic_slotRowsCount == rows;
}

void PaylineMatcher::buildRuleGroups(const ModelLevel& model) {
    for (const SlotWinRuleStruct& rule : model.logic_winRules) {
        Rule& compiled =
            rules.emplace_back(Rule{.symbols{}, .payout = rule.payout, .isWildAllowed = rule.isWildAllowed});
        // Columns that hold the "any" id, or that a short pattern does not reach, keep the initial
        // value, which is read below as "any symbol".
        for (int col = 0; col < cols && col < std::ssize(rule.pattern); ++col) {
            if (rule.pattern[col] != anyId) compiled.symbols[col] = rule.pattern[col];
        }
    }

    // With 130 rules the groups start at 0, 64 and 128, and the last one uses two bits. Rule 70 is
    // bit 6 of the second group.
    for (int first = 0; first < std::ssize(rules); first += kRulesPerGroup) {
        RuleGroup& group = ruleGroups.emplace_back(RuleGroup{.first = first, .all = 0, .satisfiedBy{}});
        for (int bit = 0; bit < kRulesPerGroup && first + bit < std::ssize(rules); ++bit) {
            const Rule& rule = rules[first + bit];
            const Rules self = Rules{1} << bit;
            group.all |= self;
            for (int col = 0; col < cols; ++col) {
                auto& satisfied = group.satisfiedBy[col];
                const SymbolId wanted = rule.symbols[col];
                if (wanted == kNoSymbol) {
                    // Any symbol will do, but not an empty cell.
                    for (int id = 1; id < kSymbols; ++id) satisfied[id] |= self;
                    continue;
                }
                // The cast keeps a symbol id with a negative `char` value from becoming a negative
                // index.
                satisfied[static_cast<unsigned char>(wanted)] |= self;
                if (rule.isWildAllowed && wildId != kNoSymbol) satisfied[static_cast<unsigned char>(wildId)] |= self;
            }
        }
    }
}

void PaylineMatcher::buildLineBlocks(const LinesManager& lines) {
    const std::vector<SlotLineRuleStruct>& table = lines.getLines();
    const int rowCombinations = 1 << rows;
    for (int first = 0; first < std::ssize(table); first += LineSet::kCapacity) {
        LineBlock& block =
            lineBlocks.emplace_back(LineBlock{.firstNumber = first + 1,
                                              .count = std::min<int>(LineSet::kCapacity, std::ssize(table) - first),
                                              .crossings = std::vector<LineSet>(cols * rowCombinations)});
        for (int line = 0; line < block.count; ++line) {
            const SlotLineRuleStruct& payline = table[first + line];
            // A line that is not whole enters no crossing set, so it cannot pay, but it still
            // takes up its number.
            if (!isWhole(payline, cols, rows)) continue;

            for (int col = 0; col < cols; ++col) {
                // A line is listed under each combination that includes its row: with three rows,
                // a line in row 1 goes under 2, 3, 6 and 7. Combination 0 stays empty, so a column
                // with no accepted row rules out every line.
                for (int combination = 1; combination < rowCombinations; ++combination) {
                    if (combination >> payline.rows[col] & 1)
                        block.crossings[col * rowCombinations + combination].insert(line);
                }
            }
        }
    }

    lineRows.resize(table.size());
    // Lines that are not whole get an entry too, so that the index stays the line's place in the
    // table.
    for (std::size_t line = 0; line < table.size(); ++line) {
        for (int col = 0; col < cols && col < std::ssize(table[line].rows); ++col) {
            lineRows[line][col] = static_cast<Rows>(table[line].rows[col]);
        }
    }
}

void PaylineMatcher::findWins(const ModelLevel& model, int multiplier, std::vector<LineWin>& wins) const {
    const Grid grid(model);
    const auto freeSpinsFactor = static_cast<float>(multiplier);

    for (const LineBlock& block : lineBlocks) {
        // Line numbers start at 1: with 20 lines played, the block that starts at 1 plays 20 - 1 +
        // 1 = 20 of them, or all it has if fewer. Later blocks start higher still, so the first
        // one with nothing to play ends the search.
        const int played = std::min(model.state_linesCount - block.firstNumber + 1, block.count);
        if (played <= 0) break;

        // The best win so far of each line in `paying`: its rule, and its coins. Left unset until then, as there may be
        // many lines and only few are ever looked at.
        LineSet paying;
        std::array<int, LineSet::kCapacity> bestRule;
        std::array<std::int64_t, LineSet::kCapacity> bestCoins;

        // A rule pays on the played lines that cross every column in a row it accepts, and one of them in a row that
        // holds its very symbol.
        const auto tryRule = [&](int index) {
            const Rule& rule = rules[index];
            const Fit where = fit(rule, grid);
            LineSet lines = LineSet::first(played);
            LineSet withAMatch;
            for (int col = 0; col < cols; ++col) {
                lines &= crossing(block, col, where.accepted[col]);
                withAMatch |= crossing(block, col, where.exact[col]);
            }
            // Without this, a line that meets the rule by wilds alone would pay as that rule. A
            // rule for the wild itself still pays, because there the wild is the exact symbol.
            lines &= withAMatch;

            const UserMoney stake = model.state_betValue * rule.payout;
            lines.forEach([&](int line) {
                const int wilds = wildsOn(block.firstNumber - 1 + line, where);
                // A bet of 10 with a payout of 5 is a stake of 50. One wild worth 2 and a
                // `multiplier` of 3 make the factor 6, and the win 300.
                const float factor = static_cast<float>(model.logic_wildsCountMultiplier[wilds]) * freeSpinsFactor;
                const UserMoney win = stake * factor;
                // `bestCoins` may be read only for a line already in `paying`. Rules arrive in
                // paytable order, so refusing an equal win keeps the first one, and a win of zero
                // is never recorded.
                if (win <= (paying.contains(line) ? UserMoney(bestCoins[line]) : UserMoney::ZERO)) return;

                paying.insert(line);
                bestRule[line] = index;
                bestCoins[line] = win.value;
            });
        };
        for (const RuleGroup& group : ruleGroups) {
            forEachBit(candidates(group, grid), [&](int bit) { tryRule(group.first + bit); });
        }
        paying.forEach([&](int line) {
            wins.push_back({.number = block.firstNumber + line, .rule = bestRule[line], .win = bestCoins[line]});
        });
    }
}

// A rule stays if each column has a fitting symbol in some row. That is necessary but not
// sufficient, since those cells need not lie on one payline; the line sets decide that. A rule for
// A, A, B drops out at the third column if no B or permitted wild is there.
PaylineMatcher::Rules PaylineMatcher::candidates(const RuleGroup& group, const Grid& grid) const {
    Rules left = group.all;
    for (int col = 0; col < cols && left != 0; ++col) {
        Rules satisfied = 0;
        for (int row = 0; row < rows; ++row) {
            satisfied |= group.satisfiedBy[col][static_cast<unsigned char>(grid.cells[col][row])];
        }
        left &= satisfied;
    }
    return left;
}

PaylineMatcher::Fit PaylineMatcher::fit(const Rule& rule, const Grid& grid) const {
    // Columns that take any symbol keep the filled rows as accepted, and have no exact or wild
    // rows.
    Fit fit{.accepted = grid.filled};
    for (int col = 0; col < cols; ++col) {
        const SymbolId wanted = rule.symbols[col];
        if (wanted == kNoSymbol) continue;

        for (int row = 0; row < rows; ++row) {
            const SymbolId id = grid.cells[col][row];
            if (id == wanted) {
                fit.exact[col] |= 1 << row;
            } else if (id == wildId && rule.isWildAllowed && id != kNoSymbol) {
                fit.wild[col] |= 1 << row;
            }
        }
        fit.accepted[col] = fit.exact[col] | fit.wild[col];
    }
    return fit;
}

const LineSet& PaylineMatcher::crossing(const LineBlock& block, int col, Rows rows) const {
    // The shift equals `col * rowCombinations` in the build. With three rows, column 2 and rows 0
    // and 2 (combination 5) give 2 * 8 + 5 = 21.
    return block.crossings[(col << this->rows) + rows];
}

// `line` counts from 0 over the whole table, not within a block. Wilds in columns that take any
// symbol are left out, as they stand in for nothing.
int PaylineMatcher::wildsOn(int line, const Fit& fit) const {
    int wilds = 0;
    for (int col = 0; col < cols; ++col) wilds += fit.wild[col] >> lineRows[line][col] & 1;
    return wilds;
}
