/*
 * Fills a machine's model with its symbols, rules and special ids, and sets up how its reels spin.
 * Opening a machine stores its id, runs its definition, and then applies what depends on the
 * values that the definition set. The other methods each add to the model. Among them
 * `logic_setSymbolBasics` sets the special ids that `logic_setSpecialRule` compares with, so it
 * has to run before any bonus or scatter rule is added.
 */
#include "slot/ModelBuilder.h"

#include "app/AppMain.h"
#include "app/GameplayUI.h"
#include "machines/Machines.h"
#include "slot/ModelLevel.h"

namespace {

constexpr float kCascadeColumnDelay = 0.15f;
constexpr float kCascadeTimePerIcon = 0.15f;

void presentAsCascade(GameplayUI& ui) {
    ui.spinColumnDelay = kCascadeColumnDelay;
    ui.spinTimePerIcon = kCascadeTimePerIcon;
    ui.spinEaseType = kSpinEasePlain;
}

// A near miss shows one symbol fewer than the easiest rule asks for. 0 stands for "no rule yet".
void lowerTeaseCount(int& teaseCount, int ruleCount) {
    // Rules for 3, 4 and 5 symbols leave 2, in whichever order they are added.
    if (teaseCount == 0 || ruleCount - 1 < teaseCount) teaseCount = ruleCount - 1;
}

SymbolAnimation prizeExplosion(SymbolAnimation::kIntroType intro, float introScale = 0) {
    return {.type = SymbolAnimation::kTypeExplosion,
            .introType = intro,
            .duration = 3,
            .soundName = "std-show-reward-anycurrency",
            .introScale = introScale};
}

void setSpecialIds(ModelLevel& model, bool withExperience) {
    model.logic_symbolIdWild = '*';
    model.logic_symbolIdScatter = 'S';
    model.logic_symbolIdBonus = 'B';
    // Without experience the id is set to `kNoSymbol`, and `logic_setSymbolBasics` then adds
    // neither the symbol nor its rules.
    model.logic_symbolIdExperience = withExperience ? 'E' : kNoSymbol;
    model.logic_symbolIdHiddenMagic = 'M';
    model.logic_symbolIdAny = '-';
    model.logic_symbolIdVideoAd = 'V';
    model.logic_symbolIdDeal = 'D';
    model.logic_symbolIdJackpot = 'J';
    model.logic_symbolIdCollectionItem = 'C';
}

} // namespace

void ModelBuilder::initModelStatesAndGameplayUI(kGameplayId id, ModelLevel& model) {
    model.logic_gameplayId = id;
    if (id == kGameplayUndefined) {
        AppMain::CRASH("ModelBuilder::initModelStatesAndGameplayUI()",
                       "Detected impossible value {kGameplayUndefined}");
    }

    // An id with no definition leaves the model as it came, apart from the id.
    if (const MachineDefinition* machine = findMachine(id)) machine->initModelStatesAndGameplayUI(model);
    // After the definition, as it sets the machine type. The cascade timings therefore replace any
    // that the definition chose.
    if (model.logic_slotMachineType == kSlotMachineCascadeType) presentAsCascade(GameplayUI::I());

    // Checked last, once the definition has had its chance to set the column count.
    if (model.logic_slotColsCount > kMaxSlotColumns) {
        AppMain::CRASH("ModelBuilder::initModelStatesAndGameplayUI",
                       "You define too big value for {model->logic_slotColsCount}");
    }
}

void ModelBuilder::logic_setSymbol(ModelLevel& model, SymbolId id, const std::string& iconName, int maxCount,
                                   int weight) {
    model.logic_symbolsParams[id] = {.symbolId = id, .iconName = iconName, .maxCount = maxCount};
    // The pool holds one entry for each unit of weight, so a symbol's share of it is its weight
    // over the sum of all weights: 3 in a pool of 60 is one in twenty. A weight of 0 registers the
    // symbol but keeps it out of the pool. A second call for the same id replaces the parameters,
    // yet adds its copies to those already there.
    for (int copy = 0; copy < weight; ++copy) model.logic_symbolsPool += id;
}

void ModelBuilder::logic_setWinRule(ModelLevel& model, const std::string& pattern, int payout, bool isWildAllowed,
                                    const SymbolAnimation& animation) {
    model.logic_winRules.push_back({pattern, payout, isWildAllowed, animation});
}

void ModelBuilder::logic_setSpecialRule(ModelLevel& model, SymbolId id, int count, kSpecialWinAction action,
                                        const SymbolAnimation& animation, int parameter, int value) {
    model.logic_specialRules.push_back({id, count, action, animation, parameter, value});
    // Only bonus and scatter rules have a tease count, and each keeps its own.
    if (id == model.logic_symbolIdBonus) {
        lowerTeaseCount(model.logic_bonusTeaseCount, count);
    } else if (id == model.logic_symbolIdScatter) {
        lowerTeaseCount(model.logic_scatterTeaseCount, count);
    }
}

void ModelBuilder::logic_setSymbolBasics(ModelLevel& model, bool withExperience,
                                         const SymbolAnimation& experienceAnimation) {
    // Must come first, as the symbols and rules below are registered under these ids.
    setSpecialIds(model, withExperience);

    // This symbol and the four after it have weight 0, so none of them enters the pool here.
    if (withExperience) logic_setSymbol(model, model.logic_symbolIdExperience, "301", 0, 0);
    logic_setSymbol(model, model.logic_symbolIdVideoAd, "302", 0, 0);
    logic_setSymbol(model, model.logic_symbolIdDeal, "310", 0, 0);
    logic_setSymbol(model, model.logic_symbolIdJackpot, "{Jackpot}", 0, 0);
    logic_setSymbol(model, model.logic_symbolIdCollectionItem, "{CollectionItem}", 0, 0);

    const auto addRule = [&model](SymbolId id, int count, kSpecialWinAction action, const SymbolAnimation& animation) {
        logic_setSpecialRule(model, id, count, action, animation, 0, 0);
    };
    addRule(model.logic_symbolIdDeal, 1, kSpecialWinActionDeal, {});
    if (withExperience) {
        // The rule for two symbols goes in ahead of the rule for one, and the list keeps that
        // order.
        addRule(model.logic_symbolIdExperience, 2, kSpecialWinActionExperience, experienceAnimation);
        addRule(model.logic_symbolIdExperience, 1, kSpecialWinActionExperience, experienceAnimation);
    }
    // Asks for as many symbols as the machine has columns, 5 on a 5x3 grid, so the column count
    // must be set in the model before this method is called.
    addRule(model.logic_symbolIdJackpot, model.logic_slotColsCount, kSpecialWinActionJackpot,
            prizeExplosion(SymbolAnimation::kIntroBurstToRow));
    addRule(model.logic_symbolIdCollectionItem, 1, kSpecialWinActionCollectionItem,
            prizeExplosion(SymbolAnimation::kIntroPopToRow, 2));
}
