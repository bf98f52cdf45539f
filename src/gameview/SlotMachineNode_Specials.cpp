// The special wins of the show: their symbols celebrate, and then each does what it stands for.

#include <algorithm>
#include <cmath>
#include <iterator>

#include "backend/SyncManager.h"
#include "core/PlexoraBasicGateway.h"
#include "core/SoundsManager.h"
#include "core/UserStoreManager.h"
#include "dialogs/MsgBoxNode.h"
#include "gameview/BoostsPanelNode.h"
#include "gameview/BottomBarInGameplayNode.h"
#include "gameview/HelperFlyBooster.h"
#include "gameview/HelperFlyCoins.h"
#include "gameview/HelperFlyExperience.h"
#include "gameview/HelperUI.h"
#include "gameview/SlotMachineIconNode.h"
#include "gameview/SlotMachineNode.h"
#include "minigames/BonusGameEventsProtocol.h"
#include "minigames/BonusGames.h"
#include "scenes/DummyScene.h"
#include "scenes/SceneManager.h"
#include "scenes/Settle.h"
#include "slot/KeptBonusGames.h"
#include "slot/ModelLevel.h"
#include "slot/RewardManager.h"
#include "slot/SpellbookManager.h"
#include "slot/SpinSequenceManager.h"
#include "widgets/RewardParamsStruct.h"

namespace {

constexpr float kAfterSpecial = 0.25f;
constexpr float kAfterBoost = 1;

constexpr int kPopupCountdown = 5;
constexpr int kBigWinCountdown = 3;
constexpr double kFreeSpinsPerGem = 2.5;

// Popups close themselves only during auto-spin.
int countdown(int seconds) {
    return SpellbookManager::manager().isAutoSpinEnabled() ? seconds : 0;
}

using PopupAction = bool (SlotMachineNode::*)(RewardNotificationNode*, const RewardResultStruct&);

RewardParamsStruct::Button collectButton(const char* caption, SlotMachineNode* view, PopupAction action,
                                         int countdown = 0) {
    return {.visible = true, .caption = caption, .callback = std::bind_front(action, view), .value = countdown};
}

} // namespace

bool SlotMachineNode::autoExecuteOnShowLastWinState_startToShow_winSpecial() {
    if (model->state_lastSpin.winSpecials.empty()) return false;
    const SlotWinSpecialStruct& special = model->state_lastSpin.winSpecials.front();
    const auto& [rule, coins] = special;

    autoExecuteOnShowLastWinState_helpNodesPrepare();
    float seconds = 0;
    if (rule.action == kSpecialWinActionHiddenMagic) {
        seconds = revealHiddenMagicSymbols();
    } else {
        const Icons icons = getSlotIconsListBySpecialRule(special);
        const int count = static_cast<int>(icons.size());
        for (int i = 0; i < count; ++i) {
            seconds = std::max(seconds, winIconStartWinAnimation(coins, icons[i], rule.animation, 1, i, count));
        }
        if (rule.action == kSpecialWinActionExperience) {
            autoExecuteOnShowLastWinState_startToShow_winSpecial_Experience(icons);
        }
    }

    state = kStateShowingSpecial;
    after(seconds, [this] { autoExecuteOnShowLastWinState_execSpecialLogic(); });
    protocol->updateVisualStatesOfBars(true);
    return true;
}

float SlotMachineNode::revealHiddenMagicSymbols() {
    float seconds = 0;
    for (SlotMachineIconNode* icon : getSlotIconsListBySymbol(model->logic_symbolIdHiddenMagic)) {
        seconds = std::max(seconds, model->playHiddenMagicSymbolAnimation(*icon));
    }
    return seconds;
}

void SlotMachineNode::autoExecuteOnShowLastWinState_startToShow_winSpecial_Experience(const Icons& icons) {
    takeOwedExperience(model->state_lastSpin.winSpecials.front().rule); // the stars owe it from now on
    const std::int64_t experience = RewardManager::manager().experienceOnGameplayForSlotMachineSymbol(
        model->getTotalBet(), model->logic_gameplayId);
    for (const Node* icon : icons) {
        const Rect cell = Rect::around(protocol->convertToWorldSpaceRight(icon, {}), GameplayUI::I().iconSize * 0.7f);
        protocol->helperFlyExperience()->fly(experience, cell, HelperFlyExperience::kAreaTopBar);
    }
    SoundsManager::manager().playEffect("std-magic-v0");
    front = FrontSpecial::kSettled; // the stars carry it
}

void SlotMachineNode::autoExecuteOnShowLastWinState_execSpecialLogic() {
    const SlotSpecialRuleStruct& rule = model->state_lastSpin.winSpecials.front().rule;
    switch (rule.action) {
        case kSpecialWinActionFreeSpins: return presentFreeSpins(rule.parameter, rule.value);
        case kSpecialWinActionBonusGame: return presentBonusGame(rule.parameter, rule.value);
        case kSpecialWinActionBigWin: return presentBigWin();
        case kSpecialWinActionCollectionItem: return presentCollectionItem();
        case kSpecialWinActionBoost: return autoExecuteOnShowLastWinState_startToShow_winSpecial_BoostApply();
        case kSpecialWinActionShowPerson: return endStepAfter(protocol->showPerson());
        case kSpecialWinActionHiddenMagic:
            model->resetHiddenMagicSymbols();
            redrawCurrentIconsStates();
            break;
        case kSpecialWinActionJackpot:
            SceneManager::manager().runSceneBonusGamePlay(kBonusGameJackpot, model, 1, UserCurrency::ZERO, 0,
                                                          takeFrontKeptGame());
            front = FrontSpecial::kOpened;
            break;
        default: break;
    }
    endStepAfter(kAfterSpecial);
}

void SlotMachineNode::presentFreeSpins(int count, int multiplier) {
    SpellbookManager::manager().setFreeSpinsMultiplier(multiplier);
    const int doublePrice = static_cast<int>(std::ceil(count * multiplier / kFreeSpinsPerGem));
    protocol->presentRewardNotification({
        .type = kRewardTypeFreeSpins,
        .reward = {.cx = count},
        .buttonCollect = collectButton("Collect", this, &SlotMachineNode::specialActionFreeSpinsDidComplete,
                                       countdown(kPopupCountdown)),
        .buttonDouble = {.visible = true,
                         .caption = "Double",
                         .callback = std::bind_front(&SlotMachineNode::specialActionFreeSpinsDidDouble, this),
                         .value = doublePrice},
    });
    front = FrontSpecial::kPresented;
    freeSpinsPresented = count;
}

void SlotMachineNode::presentBonusGame(int points, int level) {
    RewardParamsStruct popup{
        .type = kRewardTypeBonusGame, .reward = {.bonusPoints = points}, .autoAddReward = {.bonusPoints = points}};
    const bool hasGame = model->logic_bonusGameId != kBonusGameUndefined;
    if (hasGame) {
        model->state_bonusGameLevel = level;
        popup.buttonCollect =
            collectButton("Play Bonus", this, &SlotMachineNode::specialActionBonusGamesNeedToStartGame);
        popup.interstitialMode = kRewardInterstitialNone;
    } else {
        popup.buttonCollect = collectButton("Continue", this, &SlotMachineNode::specialActionDefaultCloseAndContinue,
                                            countdown(kPopupCountdown));
    }
    protocol->presentRewardNotification(popup);
    front = FrontSpecial::kPresented;
    // The popup owes the points by now, so that the kept game lets go of them in the same write, whether it saves at
    // once or with the next save.
    if (!hasGame) {
        KeptBonusGames::manager().forget(takeFrontKeptGame()); // all that it gives is the popup's
    } else if (!keptGames.empty()) {
        KeptBonusGames::manager().handOverPoints(keptGames.front().id);
    }
}

void SlotMachineNode::presentBigWin() {
    protocol->presentRewardNotification({
        .type = kRewardTypeBigWin,
        .reward = {.coins = model->state_lastSpin.totalWin},
        .buttonCollect = collectButton("Collect", this, &SlotMachineNode::specialActionDefaultCloseAndContinue,
                                       countdown(kBigWinCountdown)),
    });
}

void SlotMachineNode::presentCollectionItem() {
    const ServerWinSequenceStruct item = SpinSequenceManager::manager().serverWinSequences_getCurrent();
    const auto showCollection = [this, id = item.msgBoxId](auto&&...) {
        MsgBoxNode::show(protocol->objScene(), id);
        return false;
    };
    protocol->presentRewardNotification({
        .type = kRewardTypeCollectionItem,
        .buttonCollect = collectButton("Continue", this, &SlotMachineNode::specialActionDefaultCloseAndContinue),
        .buttonAction = {.visible = true, .caption = "Show Collection", .callback = showCollection},
        .shareId = item.shareId,
        .backgroundSprite = item.picturePath,
    });
    SyncManager::manager().syncSendRequest(item.syncAction);
    front = FrontSpecial::kSettled;
}

// The free spins of the machine are stored as the spin will leave them once its show has run: counted if it is one,
// with those that it wins, and with its win among the run's.
void SlotMachineNode::keepFreeSpinsInFlight() const {
    const LastSpinEventParamsStruct& spin = model->state_lastSpin;
    SpellbookManager::LeftSpin inFlight{.multiplier = SpellbookManager::manager().getFreeSpinsMultiplier(),
                                        .isFreeSpin = spin.isFreeSpin};
    for (const SlotWinSpecialStruct& special : spin.winSpecials) {
        if (special.rule.action != kSpecialWinActionFreeSpins) continue;
        inFlight.freeSpinsWon += special.rule.parameter;
        inFlight.multiplier = special.rule.value;
    }
    if (spin.isFreeSpin) inFlight.win = decided.win;
    SpellbookManager::manager().setSpinInFlight(inFlight);
}

std::int64_t SlotMachineNode::takeOwedExperience(const SlotSpecialRuleStruct& rule) {
    const std::int64_t experience = decided.experiencePerSymbol * rule.count; // the rule's count of its symbols
    const std::int64_t owed = std::min(experience, decided.experienceOwed);
    decided.experienceOwed -= owed;
    PlexoraBasicGateway::gateway().releaseOwedExperience(owed);
    return experience;
}

// What the show has not yet given is given here, unseen and without drawing, as the player leaves: the boost multiplies
// the win that is still to be paid and uses its token, the stars' experience counts, the item is counted and reported,
// and free spins won (as many as their popup shows, if it is up) and played are kept for the player's return to this
// machine. The bonus game and the jackpot are settled on their own.
void SlotMachineNode::settleUnshownSpecials() {
    LastSpinEventParamsStruct& spin = model->state_lastSpin;
    SpellbookManager& spellbook = SpellbookManager::manager();
    SpellbookManager::LeftSpin left{
        .multiplier = spellbook.getFreeSpinsMultiplier(),
        .isFreeSpin = spin.isFreeSpin,
        .isCounted = state != kStateSpinning && spin.isChainClosed,
    };

    const auto unshown = spin.winSpecials.begin() + (front == FrontSpecial::kSettled ? 1 : 0);
    for (auto special = unshown; special != spin.winSpecials.end(); ++special) {
        const SlotSpecialRuleStruct& rule = special->rule;
        switch (rule.action) {
            case kSpecialWinActionFreeSpins:
                left.freeSpinsWon +=
                    special == unshown && front == FrontSpecial::kPresented ? freeSpinsPresented : rule.parameter;
                left.multiplier = rule.value;
                break;
            case kSpecialWinActionExperience: settleExperience(takeOwedExperience(rule)); break;
            case kSpecialWinActionBoost:
                if (!isWinCredited) model->state_lastWin = spin.totalWin = decided.win;
                if (spellbook.getBoostActiveType() == decided.boost) spellbook.fixBoostJustUsed();
                break;
            case kSpecialWinActionCollectionItem:
                UserStoreManager::manager().fixUserWinCollectionItem();
                SyncManager::manager().syncSendRequest(decided.itemFound);
                break;
            default: break;
        }
    }

    if (!isWinCredited && spin.totalWin > 0) left.win = spin.totalWin;
    spellbook.settleLeftSpin(model->logic_gameplayId, left);
}

// A jackpot that the player leaves while it celebrates has been won all the same: its wheel is played unseen, paid
// and reported as though it had been shown, and then it leaves the record like any special that has been shown.
void SlotMachineNode::settleUnopenedJackpots() {
    auto& specials = model->state_lastSpin.winSpecials;
    const auto isJackpot = [](const SlotWinSpecialStruct& special) {
        return special.rule.action == kSpecialWinActionJackpot;
    };
    // The opened one is there until its step ends.
    const auto unopened = specials.begin() + (front == FrontSpecial::kOpened ? 1 : 0);
    const auto owed = std::count_if(unopened, specials.end(), isJackpot);
    specials.erase(std::remove_if(unopened, specials.end(), isJackpot), specials.end());

    for (auto jackpot = owed; jackpot > 0; --jackpot) {
        forgetFirstKeptGame(kSpecialWinActionJackpot); // saved with the report, which goes at once
        settleWonBonusGameUnseen(kBonusGameJackpot, 1, model);
    }
    forgetKeptGames(kSpecialWinActionJackpot);
}

// A bonus game that the player leaves before it opens has been won all the same. Its bonus points are paid, unless its
// popup holds them, and the game is played unseen, multiplied by its level, paid and reported as though it had been
// shown. Then it leaves the record like any special that has been shown.
void SlotMachineNode::settleUnopenedBonusGames() {
    auto& specials = model->state_lastSpin.winSpecials;
    const auto isBonusGame = [](const SlotWinSpecialStruct& special) {
        return special.rule.action == kSpecialWinActionBonusGame;
    };
    const auto unopened = specials.begin() + (front == FrontSpecial::kOpened ? 1 : 0); // the opened one is the scene's
    std::vector<SlotWinSpecialStruct> owed;
    std::copy_if(unopened, specials.end(), std::back_inserter(owed), isBonusGame);
    const bool popupHoldsPoints =
        front == FrontSpecial::kPresented && unopened != specials.end() && isBonusGame(*unopened);
    specials.erase(std::remove_if(unopened, specials.end(), isBonusGame), specials.end());
    if (popupHoldsPoints) front = FrontSpecial::kCelebrating; // its special has left the record

    for (const SlotWinSpecialStruct& special : owed) {
        forgetFirstKeptGame(kSpecialWinActionBonusGame); // saved with the report, which goes at once
        if (!popupHoldsPoints || &special != &owed.front()) settleReward({.bonusPoints = special.rule.parameter});
        settleWonBonusGameUnseen(model->logic_bonusGameId, special.rule.value, model);
    }
    forgetKeptGames(kSpecialWinActionBonusGame);
}

// From the moment the spin is decided, so that a process that is ended before they are paid does not lose them.
void SlotMachineNode::keepWonGames() {
    for (const SlotWinSpecialStruct& special : model->state_lastSpin.winSpecials) {
        const SlotSpecialRuleStruct& rule = special.rule;
        KeptBonusGames::Game game{.machine = model->logic_gameplayId, .totalBet = model->getTotalBet().value};
        if (rule.action == kSpecialWinActionJackpot) {
            game.bonusGameId = kBonusGameJackpot;
        } else if (rule.action == kSpecialWinActionBonusGame) {
            game.bonusGameId = model->logic_bonusGameId;
            game.level = rule.value;
            game.bonusPoints = rule.parameter;
        } else {
            continue;
        }
        keptGames.push_back({rule.action, KeptBonusGames::manager().keep(game)});
    }
}

int SlotMachineNode::takeFrontKeptGame() {
    if (keptGames.empty()) return 0;
    const int id = keptGames.front().id;
    keptGames.erase(keptGames.begin());
    return id;
}

void SlotMachineNode::forgetFirstKeptGame(kSpecialWinAction action) {
    const auto first = std::ranges::find(keptGames, action, &KeptGame::action);
    if (first == keptGames.end()) return;
    KeptBonusGames::manager().forget(first->id);
    keptGames.erase(first);
}

void SlotMachineNode::forgetKeptGames(kSpecialWinAction action) {
    for (const KeptGame& game : keptGames) {
        if (game.action == action) KeptBonusGames::manager().forget(game.id);
    }
    std::erase_if(keptGames, [action](const KeptGame& game) { return game.action == action; });
}

// The wins are in the wallet already: this only sums them up.
void SlotMachineNode::presentFreeSpinsWinsIfRequired() {
    SpellbookManager& spellbook = SpellbookManager::manager();
    if (!spellbook.isRequireFreeSpinsWinsShowNotification()) return;
    SceneManager::manager().runSceneReward(RewardParamsStruct{
        .type = kRewardTypeFreeSpinsComplete,
        .reward = {.coins = spellbook.getFreeSpinsWins()},
        .buttonCollect = {.visible = true, .caption = "Continue"},
        .shareId = "free_spins_complete",
    });
    spellbook.fixFreeSpinsWinsNotificationDidShowed();
}

bool SlotMachineNode::specialActionFreeSpinsDidComplete(RewardNotificationNode* popup,
                                                        const RewardResultStruct& result) {
    if (isAbandoned) return true; // they have been kept already
    SpellbookManager::manager().addFreeSpinsWon(result.reward.cx);
    front = FrontSpecial::kSettled;
    return specialActionDefaultCloseAndContinue(popup, result);
}

// The gems are paid by now, and the popup doubles what it shows as this answers.
bool SlotMachineNode::specialActionFreeSpinsDidDouble(RewardNotificationNode* /*popup*/,
                                                      const RewardResultStruct& result) {
    freeSpinsPresented = result.reward.cx * 2;
    SpellbookManager::manager().addFreeSpinsInFlight(result.reward.cx);
    return true;
}

bool SlotMachineNode::specialActionBonusGamesNeedToStartGame(RewardNotificationNode* popup,
                                                             const RewardResultStruct& result) {
    front = FrontSpecial::kOpened;
    SceneManager::manager().runSceneBonusGamePlay(model->logic_bonusGameId, model, model->state_bonusGameLevel,
                                                  UserCurrency::ZERO, 0, takeFrontKeptGame());
    return specialActionDefaultCloseAndContinue(popup, result);
}

bool SlotMachineNode::specialActionDefaultCloseAndContinue(RewardNotificationNode* /*popup*/,
                                                           const RewardResultStruct& /*result*/) {
    endStepAfter(kAfterSpecial);
    return true;
}

void SlotMachineNode::autoExecuteOnShowLastWinState_startToShow_winSpecial_BoostApply() {
    HelperFlyBooster& booster = *protocol->helperFlyBooster();
    booster.fly(SpellbookManager::manager().getBoostActiveType(),
                BottomBarInGameplayNode::getRectBoostsArea() + protocol->objBottomBar()->position(),
                protocol->helperFlyCoins()->getRectByArea(HelperFlyCoins::kAreaWin));
    SoundsManager::manager().SysPlayBoostUse(0.5f);
    after(booster.getDefaultFlyDuration(),
          [this] { autoExecuteOnShowLastWinState_startToShow_winSpecial_BoostApply_doLogic(); });
}

void SlotMachineNode::autoExecuteOnShowLastWinState_startToShow_winSpecial_BoostApply_doLogic() {
    SpellbookManager& spellbook = SpellbookManager::manager();
    UserMoney& win = model->state_lastSpin.totalWin;
    model->state_lastWin = win = RewardManager::manager().coinsBoostsScale(win);

    SoundsManager::manager().SysPlayBoostCoinsInc();
    const auto* bar = static_cast<BottomBarInGameplayNode*>(protocol->objBottomBar());
    const kMagicType sparkle = BoostsPanelNode::getBoostLook(spellbook.getBoostActiveType()).sparkle;
    HelperUI::drawMagicState(sparkle, bar->getNodeSpriteDoubleWin(), 0.75f, 0.75f, 0);

    spellbook.fixBoostJustUsed();
    front = FrontSpecial::kSettled;
    protocol->updateVisualStatesOfBars(true);
    endStepAfter(kAfterBoost);
}
