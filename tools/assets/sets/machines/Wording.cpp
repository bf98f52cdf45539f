/*
 * Turns a machine's model and definition into the prize figures and sentences of its paytable. The
 * special rules of a symbol are picked out and sorted once per sentence, and the lists of counts,
 * values and parameters are then read from that one order, so that they match place by place. Win
 * rules feed two outlets: those built on one symbol become prizes, and mixed ones go into the
 * payout sentence. Nothing is kept between calls, so the functions can be called in any order.
 */
#include "assets/sets/machines/Wording.h"

#include <map>
#include <set>

#include "assets/sets/machines/Machine.h"
#include "machines/Machines.h"
#include "machines/ModelBuilder_Jolvenna.h"

namespace art {
namespace {

// "3, 4 or 5"; values that are all the same are named once.
std::string listOf(const std::vector<SlotSpecialRuleStruct>& rules, int SlotSpecialRuleStruct::*field) {
    // Repeats are dropped just when all values agree: 10, 10, 10 gives "10", but 2, 2, 3 gives "2,
    // 2 or 3", so that each value still stands at the place of its count. No rules give an empty
    // text.
    std::vector<int> values;
    for (const SlotSpecialRuleStruct& rule : rules) values.push_back(rule.*field);
    if (std::set(values.begin(), values.end()).size() == 1) values.resize(1);
    std::string text;
    for (std::size_t i = 0; i < values.size(); ++i) {
        // The test for the first value comes first, so a lone value gets no " or " although it is
        // also the last.
        text += (i == 0 ? "" : i + 1 == values.size() ? " or " : ", ") + std::to_string(values[i]);
    }
    return text;
}

// Works on a copy, as the model must keep all its rules in their own order. Sorting by count makes
// the lists run from the fewest symbols to the most. A symbol without rules gives an empty list,
// which wildText() takes to mean that the machine has no scatter.
std::vector<SlotSpecialRuleStruct> rulesOf(const Machine& machine, SymbolId id) {
    std::vector<SlotSpecialRuleStruct> rules = machine.model.logic_specialRules;
    std::erase_if(rules, [=](const SlotSpecialRuleStruct& rule) { return rule.symbolId != id; });
    std::ranges::sort(rules, {}, &SlotSpecialRuleStruct::count);
    return rules;
}

std::string bonusText(const Machine& machine) {
    const auto rules = rulesOf(machine, machine.model.logic_symbolIdBonus);
    const bool isWheel = machine.model.logic_bonusGameId == kBonusGameWheelOfFortune;
    return listOf(rules, &SlotSpecialRuleStruct::count) + " anywhere on the reels open the " +
           (isWheel ? "Wheel of Fortune." : "bonus game.");
}

std::string scatterText(const Machine& machine) {
    const auto rules = rulesOf(machine, machine.model.logic_symbolIdScatter);
    // Factors of 1, 1 and 1 come back from listOf() as plain "1", which is why one comparison is
    // enough to leave out the part about multiplied wins.
    const std::string factors = listOf(rules, &SlotSpecialRuleStruct::value);
    return listOf(rules, &SlotSpecialRuleStruct::count) + " anywhere on the reels give " +
           listOf(rules, &SlotSpecialRuleStruct::parameter) + " free spins" +
           (factors == "1" ? "." : ", with wins multiplied by " + factors + ".");
}

std::string wildText(const Machine& machine) {
    const ModelLevel& model = machine.model;
    std::string text = "Stands in for any symbol except Bonus";
    text += rulesOf(machine, model.logic_symbolIdScatter).empty() ? "." : " and Scatter.";
    // Columns count from 0 in the model and from 1 for the player: an expanding column 2 is named
    // as reel 3. Several such columns give a sentence each.
    for (int column = 0; column < model.logic_slotColsCount; ++column) {
        if (model.logic_columnWildExpand[column])
            text += " It fills the whole of reel " + std::to_string(column + 1) + ".";
    }
    return text;
}

bool isMixed(const Machine& machine, const SlotWinRuleStruct& rule) {
    // The placeholder for any symbol does not count as a second one: A, A, any leaves {A} and is
    // not mixed, while A, B, C leaves three and is.
    std::set symbols(rule.pattern.begin(), rule.pattern.end());
    symbols.erase(machine.model.logic_symbolIdAny);
    return symbols.size() > 1;
}

} // namespace

std::vector<Prize> prizesOf(const Machine& machine, SymbolId id) {
    // The descending key order gives the prizes from the most symbols to the fewest. If two rules
    // have the same count of this symbol, the later one's payout stands.
    std::map<int, int, std::greater<>> payouts;
    for (const SlotWinRuleStruct& rule : machine.model.logic_winRules) {
        const int count = static_cast<int>(std::ranges::count(rule.pattern, id));
        if (count > 0 && !isMixed(machine, rule)) payouts[count] = rule.payout;
    }
    std::vector<Prize> prizes;
    for (const auto [count, payout] : payouts) prizes.push_back({count, payout});
    return prizes;
}

// Whatever is not the bonus, experience or scatter symbol gets the wild's text, so an ordinary
// symbol must not be passed here.
std::string featureText(const Machine& machine, SymbolId id) {
    if (id == machine.model.logic_symbolIdBonus) return bonusText(machine);
    if (id == machine.model.logic_symbolIdExperience) return "Gives experience, which brings you to the next level.";
    return id == machine.model.logic_symbolIdScatter ? scatterText(machine) : wildText(machine);
}

std::string directionText(const Machine& machine) {
    const MachineDefinition& definition = *findMachine(machine.theme.id);
    // Pattern pays take precedence: a machine that also pays both ways is still described as
    // paying anywhere on a line.
    if (!definition.patternPays.empty()) return "Symbols pay anywhere on a line.";
    if (definition.paysBothWays) return "Lines pay from the leftmost reel and from the rightmost.";
    return "Lines pay from left to right, starting on the first reel.";
}

std::string payoutText(const Machine& machine) {
    std::string text = "Prizes are multiplied by the bet per line.";
    // The first mixed rule settles the sentence, and later ones are not looked at.
    for (const SlotWinRuleStruct& rule : machine.model.logic_winRules) {
        if (isMixed(machine, rule)) return "Any three mixed bars pay " + std::to_string(rule.payout) + ". " + text;
    }
    return text;
}

std::string trickText(const Machine& machine) {
    // The first match wins, so the order ranks the tricks: a cascading machine with stacked
    // symbols is described by its cascade alone.
    const ModelLevel& model = machine.model;
    if (model.logic_slotMachineType == kSlotMachinePushRightOnWinType) {
        return "After a win the reels move one place to the right and pay again.";
    }
    if (model.logic_slotMachineType == kSlotMachineCascadeType) {
        return "Winning symbols vanish, and new ones fall into their places and pay again.";
    }
    if (model.logic_symbolsParams.contains(model.logic_symbolIdHiddenMagic)) {
        return "Bombs hide symbols until they blow up.";
    }
    if (machine.theme.id == kGameplayJolvenna) {
        return "Each winning spin lights a lamp, and " + std::to_string(ModelBuilder_Jolvenna::kLampsPerSide) +
               " lamps fill the reels with scatters.";
    }
    return model.logic_isStackedSymbols ? "Symbols come in stacks." : "";
}

} // namespace art
