/*
 * Turns screen names, events and finished spins into text and hands them on. Views and events go
 * straight to the platform gateway, with a machine or bonus game added to the view's name as its
 * set id. A spin takes another way: its figures are gathered from the model, the spellbook and the
 * sequence manager into one form, which the server manager sends once the handshake is complete.
 */
#include "backend/AnalyticsManager.h"

#include "app/CfgGameplay.h"
#include "backend/Form.h"
#include "backend/ServerQueryManager.h"
#include "platform/NimbrelGateway.h"
#include "slot/ModelLevel.h"
#include "slot/RewardManager.h"
#include "slot/SpellbookManager.h"
#include "slot/SpinSequenceManager.h"

namespace {

// No boost shares its text with the double one. A number outside the enumeration gives empty text,
// which the caller leaves out of the log.
std::string describeBoost(kBoostType type) {
    switch (type) {
        case kBoostTypeNone:
        case kBoostType2x: return "boost:2";
        case kBoostType3x: return "boost:3";
        case kBoostType5x: return "boost:5";
    }
    return {};
}

// Empty for a special win that is not logged.
std::string describe(const SlotSpecialRuleStruct& rule, const ModelLevel& model) {
    // A parameter of 3 and a value of 10 make ":3:10", so free spins read "freespin:3:10".
    const std::string figures = ":" + std::to_string(rule.parameter) + ":" + std::to_string(rule.value);
    switch (rule.action) {
        case kSpecialWinActionFreeSpins: return "freespin" + figures;
        case kSpecialWinActionExperience:
            // The points are worked out from the model's present total bet and machine, not taken
            // from the rule's figures.
            return "exp:" + std::to_string(RewardManager::manager().experienceOnGameplayForSlotMachineSymbol(
                                model.getTotalBet(), model.logic_gameplayId));
        case kSpecialWinActionBonusGame: return "bonus" + figures;
        case kSpecialWinActionDeal: return "deal";
        case kSpecialWinActionBigWin: return "bigwin";
        // The boost is the one active at the time of the call; the rule itself isn't consulted.
        case kSpecialWinActionBoost: return describeBoost(SpellbookManager::manager().getBoostActiveType());
        case kSpecialWinActionJackpot: return "jackpot";
        case kSpecialWinActionCollectionItem: return "colitem";
        default: return {};
    }
}

std::string describe(const SlotWinLineStruct& win) {
    return win.rule.pattern + ":" + std::to_string(win.coins.value) + ":" + std::to_string(win.line.number);
}

} // namespace

void AnalyticsManager::doAppView(const std::string& name) {
    NimbrelGateway::gateway().logAppView(name);
}

void AnalyticsManager::doLogEvent(const std::string& name, const std::string& value) {
    // The first and last arguments are the same for every event, so only the name and the value
    // tell events apart.
    NimbrelGateway::gateway().logEvent("DataV5", name, value, 1);
}

void AnalyticsManager::appView(const std::string& name) {
    doAppView(name);
}

void AnalyticsManager::appView(const std::string& name, kGameplayId gameplayId) {
    doAppView(name + ".GP." + CfgGameplay::getGameplaySetId(gameplayId));
}

void AnalyticsManager::appView(const std::string& name, kBonusGameId bonusGameId) {
    doAppView(name + ".BG." + CfgGameplay::getBonusGameSetId(bonusGameId));
}

void AnalyticsManager::logShareAction(const std::string& result, const std::string& tag) {
    doLogEvent("Share_" + result, tag);
}

void AnalyticsManager::logFreeSpinsPanelAction(const std::string& action) {
    doLogEvent("FreeSpinsPanel_" + action, "");
}

void AnalyticsManager::logRwVideoComplete(const std::string& kind, const std::string& placement) {
    doLogEvent("RwVideo_" + kind, placement);
}

void AnalyticsManager::spinlogDoLog(const ModelLevel* model, const SequenceWinParams& winParams, int attempt) {
    if (!model || model->state_spinsCount == 0) return;

    // Offline, a spin only tries the handshake again: there is no one to write its log for.
    ServerQueryManager& server = ServerQueryManager::manager();
    if (!server.isInitComplete()) {
        server.sendApiInit();
        return;
    }

    const LastSpinEventParamsStruct& spin = model->state_lastSpin;
    const SpellbookManager& spellbook = SpellbookManager::manager();
    Form form;
    // The sources differ in age: `spin` is the record of the finished spin, while the stake, the
    // free spins and the boost are read as they stand now. The call must therefore come before
    // anything changes them for the next spin. Enumerations go out as their numbers, so a double
    // boost is "bst=25002".
    form.add("seqId", SpinSequenceManager::manager().getServerSpinSequenceId(model->logic_gameplayId))
        .add("bet", model->state_betValue)
        .add("betMax", model->betValue_getMax())
        .add("lines", model->state_linesCount)
        .add("linesMax", model->linesCount_getMax())
        .add("spend", spin.totalBet)
        .add("winT", spin.totalWin)
        .add("winC", spin.coinsWin)
        .add("spInd", model->state_spinsCount)
        .add("spLen", model->state_spinStep)
        .add("spClosed", spin.isChainClosed)
        .add("spFrC", spellbook.getFreeSpinsCount())
        .add("spFrM", spellbook.getFreeSpinsMultiplier())
        .add("spAuto", spellbook.isAutoSpinEnabled())
        .add("bst", spellbook.getBoostActiveType())
        .add("genwr", winParams.winChance)
        .add("genwi", winParams.isWinRequired)
        .add("gentr", attempt);
    // Both lists repeat one field name per entry: two winning lines make two `winline[]` fields,
    // and a spin without wins has none.
    for (const SlotWinSpecialStruct& special : spin.winSpecials) {
        if (const std::string text = describe(special.rule, *model); !text.empty()) form.add("winspec[]", text);
    }
    for (const SlotWinLineStruct& line : spin.winLines) form.add("winline[]", describe(line));

    server.sendApiLog("a.log.spin", form.text());
}
