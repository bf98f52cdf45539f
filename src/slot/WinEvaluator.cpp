/*
 * Turns a filled grid into the special rules that fired, the line wins and a sum of coins. Deal
 * and line wins pass through `award`, which adds the base amount to the sum and answers the figure
 * to show. `writeUp` later expands the stored numbers into full entries, so the model's rules must
 * not change between `evaluate` and that call.
 */
#include "slot/WinEvaluator.h"

#include "slot/LastSpinEventParamsStruct.h"
#include "slot/LinesManager.h"
#include "slot/ModelLevel.h"
#include "slot/RewardManager.h"
#include "slot/SpellbookManager.h"
#include "slot/SymbolTable.h"

void WinEvaluator::evaluate(bool isNewSpin, UserMoney totalBet, Wins& wins) const {
    wins.specials.clear();
    wins.lines.clear();
    wins.coinsWin = UserMoney::ZERO;
    if (isNewSpin) addSpecialWins(totalBet, wins);
    addLineWins(wins);
}

void WinEvaluator::addSpecialWins(UserMoney totalBet, Wins& wins) const {
    // Only the window is counted; a symbol in the extra row does not help a rule.
    SymbolTable counts;
    for (int col = 0; col < model.logic_slotColsCount; ++col) {
        for (int row = 0; row < model.logic_slotRowsCount; ++row)
            ++counts[model.getSymbolIdAtPosition(col, row, false)];
    }

    for (int index = 0; index < std::ssize(model.logic_specialRules); ++index) {
        const SlotSpecialRuleStruct& rule = model.logic_specialRules[index];
        // The number has to match exactly: a rule for 3 does not fire on 4, which needs a rule of
        // its own.
        if (counts[rule.symbolId] != rule.count) continue;

        // Other actions still enter the list, with no coins.
        const UserMoney coins = rule.action == kSpecialWinActionDeal ? award(totalBet, wins) : UserMoney::ZERO;
        wins.specials.push_back({index, coins});
    }
}

void WinEvaluator::addLineWins(Wins& wins) const {
    const SpellbookManager& spellbook = SpellbookManager::manager();
    matcher.findWins(model, spellbook.getFreeSpinsCount() > 0 ? spellbook.getFreeSpinsMultiplier() : 1, wins.lines);
    // Replaces the matcher's amount with the one to show, so this may run only once for a line.
    for (PaylineMatcher::LineWin& line : wins.lines) line.win = award(line.win, wins);

    // Lines that the table lacks pay nothing, but are worth a warning.
    const LinesManager& lines = LinesManager::manager();
    // With 20 lines in the table and 25 in play, numbers 21 to 25 are looked up, just for the
    // warning.
    for (int number = std::ssize(lines.getLines()) + 1; number <= model.state_linesCount; ++number) {
        lines.getLineRuleByLineNumber(number);
    }
}

UserMoney WinEvaluator::award(UserMoney win, Wins& wins) const {
    const RewardManager& rewards = RewardManager::manager();
    const UserMoney base = rewards.coinsBaseWinScale(win);
    wins.coinsWin += base;
    // A chain is boosted once, as a whole, when it closes.
    return model.logic_slotMachineType == kSlotMachineStandardType ? rewards.coinsBoostsScale(base) : base;
}

void WinEvaluator::writeUp(const Wins& wins, LastSpinEventParamsStruct& record) const {
    // With room for the specials that the game adds of its own.
    constexpr int kMostGeneratedSpecials = 4;
    record.winSpecials.reserve(record.winSpecials.size() + wins.specials.size() + kMostGeneratedSpecials);
    record.winLines.reserve(record.winLines.size() + wins.lines.size());
    for (const auto& [rule, coins] : wins.specials)
        record.winSpecials.push_back({model.logic_specialRules[rule], coins});

    const LinesManager& lines = LinesManager::manager();
    for (const auto& [number, rule, coins] : wins.lines) {
        record.winLines.push_back({lines.getLineRuleByLineNumber(number), model.logic_winRules[rule], coins});
    }
    // Added rather than assigned, since the record already holds what the chain has won.
    record.totalWin += wins.coinsWin;
    record.coinsWin += wins.coinsWin;
}
