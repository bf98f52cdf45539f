#include "slot/PaylineMatcher.h"

#include "slot/ModelLevel.h"

PaylineMatcher::PaylineMatcher(const ModelLevel& model, int multiplier)
    : model(model), multiplier(static_cast<float>(multiplier)) {
    for (int col = 0; col < model.logic_slotColsCount; ++col) {
        for (int row = 0; row < model.logic_slotRowsCount; ++row) {
            const SymbolId id = model.getSymbolIdAtPosition(col, row, true);
            if (id == kNoSymbol) continue;

            rowsHolding[col][id] |= 1 << row;
            filledRows[col] |= 1 << row;
        }
    }
    for (const SlotWinRuleStruct& rule : model.logic_winRules) consider(rule);
}

PaylineMatcher::Match PaylineMatcher::bestMatch(const SlotLineRuleStruct& line) const {
    Match best;
    if (std::ssize(line.rows) < model.logic_slotColsCount) return best;

    for (const Candidate& candidate : candidates) {
        const UserMoney win = winOf(candidate, line);
        if (win > best.win) best = {candidate.rule, win};
    }
    return best;
}

void PaylineMatcher::consider(const SlotWinRuleStruct& rule) {
    const auto symbols = rule.symbols();
    Candidate candidate{.rule = &rule, .accepted = filledRows};
    for (int col = 0; col < model.logic_slotColsCount && col < std::ssize(symbols); ++col) {
        if (symbols[col] == model.logic_symbolIdAny) continue;

        const Rows exact = rowsHolding[col][symbols[col]];
        const Rows wild = rule.isWildAllowed ? rowsHolding[col][model.logic_symbolIdWild] & ~exact : 0;
        if ((exact | wild) == 0) return;

        candidate.accepted[col] = exact | wild;
        candidate.exact[col] = exact;
        candidate.wild[col] = wild;
    }
    candidates.push_back(candidate);
}

UserMoney PaylineMatcher::winOf(const Candidate& candidate, const SlotLineRuleStruct& line) const {
    int matches = 0;
    int wilds = 0;
    for (int col = 0; col < model.logic_slotColsCount; ++col) {
        const int row = 1 << line.rows[col];
        if ((candidate.accepted[col] & row) == 0) return UserMoney::ZERO;

        matches += (candidate.exact[col] & row) != 0;
        wilds += (candidate.wild[col] & row) != 0;
    }
    if (matches == 0) return UserMoney::ZERO;

    const float factor = static_cast<float>(model.logic_wildsCountMultiplier[wilds]) * multiplier;
    return model.state_betValue * candidate.rule->payout * factor;
}
