#include "slot/WinEvaluator.h"

#include "slot/LinesManager.h"
#include "slot/ModelLevel.h"
#include "slot/PaylineMatcher.h"
#include "slot/RewardManager.h"
#include "slot/SpellbookManager.h"
#include "slot/SymbolTable.h"

void WinEvaluator::addSpecialWins() {
    SymbolTable counts;
    for (int col = 0; col < model.logic_slotColsCount; ++col) {
        for (int row = 0; row < model.logic_slotRowsCount; ++row)
            ++counts[model.getSymbolIdAtPosition(col, row, false)];
    }

    for (const SlotSpecialRuleStruct& rule : model.logic_specialRules) {
        if (counts[rule.symbolId] != rule.count) continue;

        const UserMoney coins = rule.action == kSpecialWinActionDeal ? award(result.totalBet) : UserMoney::ZERO;
        result.winSpecials.push_back({rule, coins});
    }
}

void WinEvaluator::addLineWins() {
    const SpellbookManager& spellbook = SpellbookManager::manager();
    const PaylineMatcher matcher(model, spellbook.getFreeSpinsCount() > 0 ? spellbook.getFreeSpinsMultiplier() : 1);
    if (!matcher.canAnyLineWin()) return;

    const LinesManager& lines = LinesManager::manager();
    for (int number = 1; number <= model.state_linesCount; ++number) {
        const SlotLineRuleStruct& line = lines.getLineRuleByLineNumber(number);
        const auto [rule, win] = matcher.bestMatch(line);
        if (rule) result.winLines.push_back({line, *rule, award(win)});
    }
}

UserMoney WinEvaluator::award(UserMoney win) {
    const RewardManager& rewards = RewardManager::manager();
    const UserMoney base = rewards.coinsBaseWinScale(win);
    result.totalWin += base;
    result.coinsWin += base;
    // A chain is boosted once, as a whole, when it closes.
    return model.logic_slotMachineType == kSlotMachineStandardType ? rewards.coinsBoostsScale(base) : base;
}
