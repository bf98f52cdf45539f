// The course of the win show: which step comes next, the payment, the lines, and the moves between the steps of a
// chain.

#include <algorithm>

#include "app/GameplayUI.h"
#include "core/PlexoraBasicGateway.h"
#include "core/SoundsManager.h"
#include "core/UserStoreManager.h"
#include "gameview/SMWinLineConnectorNode.h"
#include "gameview/SlotMachineLineNode.h"
#include "gameview/SlotMachineNode.h"
#include "scenes/GameEventsProtocol.h"
#include "slot/ModelLevel.h"
#include "slot/RewardManager.h"
#include "slot/SpellbookManager.h"
#include "slot/SpinSequenceManager.h"

namespace {

constexpr float kBetweenSteps = 0.1f;
constexpr float kBetweenCycles = 2;
constexpr float kIdleWaveDelay = 8;

constexpr float kLineStagger = 0.075f;
constexpr float kAllLinesStay = 1.5f;

bool isAutoSpinning() {
    return SpellbookManager::manager().isAutoSpinEnabled();
}

// An empty list is left as it is, since erasing at its end would be undefined.
void dropFirst(auto& list) {
    if (!list.empty()) list.erase(list.begin());
}

} // namespace

// Chooses the next step of the show and returns once one has started; the end of that step calls
// this again after a short pause. With two winning lines the calls give all lines together, then
// the first, then the second, and the last call goes on to the chain logic or to awaitNextSpin. A
// special step is offered each turn before any line.
void SlotMachineNode::autoExecuteOnShowLastWinState_startToShow() {
    if (isAbandoned) return;
    state = kStateIdle;
    if (autoExecuteOnShowLastWinState_startToShow_winSpecial()) return;

    const kSlotMachineType type = model->logic_slotMachineType;
    // A standard spin, or a chain that has closed, is final, so the win is paid and the buttons
    // are freed before the lines are shown. This point is passed at each step, which is harmless
    // because creditWin pays once. An open chain waits, as its total may still change.
    if (type == kSlotMachineStandardType || model->state_lastSpin.isChainClosed) {
        protocol->allowUserInteractWithSlotMachineUI();
        creditWin();
    }
    presentFreeSpinsWinsIfRequired();
    disableAllLinesHighlights();

    if (autoExecuteOnShowLastWinState_startToShow_winRule_allWinLinesAtOnce()) return;
    if (autoExecuteOnShowLastWinState_startToShow_winRule()) return;
    protocol->updateVisualStatesOfBars(true);

    // A chain that has closed on a win shows its lines again and again, but it ends only once.
    const bool isFirstRound = showCycle == 1;
    // Each of the two functions returns true if the chain goes on by itself, and then nothing else
    // may be scheduled here. False means that the chain is over and the machine can wait for the
    // player.
    if (isFirstRound && type == kSlotMachineCascadeType &&
        autoExecuteOnShowLastWinState_postLogic_forSlotMachineCascadeType()) {
        return;
    }
    if (isFirstRound && type == kSlotMachinePushRightOnWinType &&
        autoExecuteOnShowLastWinState_postLogic_forSlotMachinePushRightOnWinType()) {
        return;
    }
    awaitNextSpin();
}

// The win is owed in the wallet from the moment that it is decided, so that a game that is ended before the show pays
// it reopens with it; the spin saves all that it decides in one write as it is tapped. A chain's steps so far are
// decided as each starts.
void SlotMachineNode::decideSpin() {
    const LastSpinEventParamsStruct& spin = model->state_lastSpin;
    SpellbookManager& spellbook = SpellbookManager::manager();
    RewardManager& rewards = RewardManager::manager();
    const bool isBoosted = model->state_isHasWinSpecialAction(kSpecialWinActionBoost);
    UserStoreManager& wallet = UserStoreManager::manager();
    PlexoraBasicGateway& levels = PlexoraBasicGateway::gateway();
    // Takes back what the previous call had owed before the new total is owed, so the steps of a
    // chain replace each other and do not add up: after 50 and then a total of 120, the debt is
    // 120 and not 170. It must come before decided is overwritten, which holds the old amounts.
    wallet.releaseOwedCoins(kOwedBySpin, decided.win);
    levels.releaseOwedExperience(decided.experienceOwed);
    // The whole struct is replaced, so a field not named here, such as experienceOwed, returns to
    // its default before the loop below adds to it.
    decided = {
        .win = isBoosted ? rewards.coinsBoostsScale(spin.totalWin) : spin.totalWin,
        .boost = isBoosted ? spellbook.getBoostActiveType() : kBoostTypeNone,
        .experiencePerSymbol =
            rewards.experienceOnGameplayForSlotMachineSymbol(model->getTotalBet(), model->logic_gameplayId),
        .itemFound = model->state_isHasWinSpecialAction(kSpecialWinActionCollectionItem)
                         ? SpinSequenceManager::manager().serverWinSequences_getCurrent().syncAction
                         : std::string(),
    };
    for (const SlotWinSpecialStruct& special : spin.winSpecials) {
        if (special.rule.action == kSpecialWinActionExperience) {
            // Each matching special adds its own share: with 5 points per symbol, specials of 3
            // and 4 symbols owe 35.
            decided.experienceOwed += decided.experiencePerSymbol * special.rule.count;
        }
    }
    wallet.oweCoins(kOwedBySpin, decided.win);
    if (decided.boost != kBoostTypeNone) spellbook.spendBoost(decided.boost);
    levels.oweExperience(decided.experienceOwed);
    keepFreeSpinsInFlight();
    keepWonGames(); // last, as a kept game saves at once
}

// Pays the win that decideSpin has put down as owed. The flag is set by the same expression that
// tests it, so later steps and repeated rounds return at once.
void SlotMachineNode::creditWin() {
    if (std::exchange(isWinCredited, true)) return;
    const LastSpinEventParamsStruct& spin = model->state_lastSpin;
    // The first sum is the win before a boost, kept from going below zero; the second is the
    // amount owed, boost included. Taking the latter out of decided leaves zero, so the next
    // decideSpin does not release a debt that has been paid.
    UserStoreManager::manager().payOwedCoins(kOwedBySpin, std::max(spin.totalWin, UserMoney::ZERO),
                                             std::exchange(decided.win, UserMoney::ZERO));
    if (spin.totalWin > 0) {
        model->state_isDoubleAvailable = true;
        if (spin.isFreeSpin && !isAbandoned) SpellbookManager::manager().fixFreeSpinsWins(spin.totalWin);
    }
    // Reported for a spin without a win too, with zero.
    SpinSequenceManager::manager().fixUserDidWinCoins(spin.totalWin);
}

// The end of a show, with three ways on: auto spin starts the next spin, a spin without lines
// waits with an idle wave, and a spin with lines shows them again.
void SlotMachineNode::awaitNextSpin() {
    const GameplayUI& ui = GameplayUI::I();
    LastSpinEventParamsStruct& spin = model->state_lastSpin;
    if (isAutoSpinning()) {
        protocol->spinActionStartWithDelay(spin.totalWin > 0 ? ui.autoSpinDelayAfterWin : ui.autoSpinDelayNoWin);
    } else if (spin.winLines.empty()) {
        fxAnimation_playAnimationWithDelay(kFxScaleWave, kIdleWaveDelay);
    } else {
        // The steps use up winLinesCompleted one by one while winLines keeps the full list, so the
        // next round is filled from there. isAllLinesShown stays set, so the repeat goes straight
        // to the single lines.
        spin.winLinesCompleted = spin.winLines;
        // The closing sound belongs to the first round. Raising showCycle also silences the win
        // sounds and keeps the chain logic from running again in later rounds.
        if (showCycle++ == 1) SoundsManager::manager().GpPlayShowWinLinesAfterAllSound();
        after(kBetweenCycles, [this] { autoExecuteOnShowLastWinState_startToShow(); });
    }
}

// Shows the lines together, once per show. It returns false without touching anything if that has
// been done or there are no lines, and the caller then tries the single ones.
bool SlotMachineNode::autoExecuteOnShowLastWinState_startToShow_winRule_allWinLinesAtOnce() {
    const std::vector<SlotWinLineStruct>& wins = model->state_lastSpin.winLinesCompleted;
    if (isAllLinesShown || wins.empty()) return false;

    autoExecuteOnShowLastWinState_helpNodesPrepare();
    dimReels(connector.get(), true, 96);
    // Grows by one stagger per line and so gives both the moment each line appears and the length
    // of the step. Three lines appear at 0, 0.075 and 0.15 s, and the step ends at 0.225 + 1.5 =
    // 1.725 s.
    float wait = 0;
    for (const SlotWinLineStruct& win : wins) {
        // Each line gets a node of its own inside the connector, so that it can be hidden and
        // appear in its turn.
        auto* line = connector->add(SMWinLineConnectorNode::create());
        line->addPoints(*this, win.line.rows);
        line->drawConnection(win.line.number, false, true, true);
        line->setVisible(false);
        line->run(sequence(delay(wait), appear()));
        wait += kLineStagger;
    }

    SoundsManager::manager().playEffect("std-magic-v2");
    isAllLinesShown = true;
    state = kStateShowingAllLines;
    endStepAfter(wait + kAllLinesStay);
    protocol->updateVisualStatesOfBars(true);
    return true;
}

// Shows the first line still waiting. The line stays in the list until
// autoExecuteOnShowLastWinState_endShow drops it, so the next call finds the following one. Auto
// spin skips single lines, so that the next spin comes sooner.
bool SlotMachineNode::autoExecuteOnShowLastWinState_startToShow_winRule() {
    const LastSpinEventParamsStruct& spin = model->state_lastSpin;
    if (spin.winLinesCompleted.empty() || isAutoSpinning()) return false;

    autoExecuteOnShowLastWinState_helpNodesPrepare();
    const SlotWinLineStruct& win = spin.winLinesCompleted.front();
    const Icons icons = getSlotIconsListByWinLine(win);
    const int count = static_cast<int>(icons.size());
    float seconds = 0;
    for (int i = 0; i < count; ++i) {
        // The line's sum is shown once, on its first icon; the others get zero and so no plate.
        const UserMoney coins = i == 0 ? win.coins : UserMoney::ZERO;
        seconds =
            std::max(seconds, winIconStartWinAnimation(coins, icons[i], win.rule.animation, win.line.number, i, count));
    }
    connector->addPoints(*this, win.line.rows);
    connector->drawConnection(win.line.number, false, false, false);

    state = kStateShowingOneLine;
    // A standard spin with one line has nothing to alternate with, so its step is given no end and
    // the line stays on show. Other machine types must end the step even then, because their chain
    // continues only from the next call of autoExecuteOnShowLastWinState_startToShow.
    if (model->logic_slotMachineType != kSlotMachineStandardType || spin.winLines.size() > 1) {
        endStepAfter(seconds);
    } else {
        after(seconds, [] { SoundsManager::manager().GpPlayShowWinLinesAfterAllSound(); });
    }
    protocol->updateVisualStatesOfBars(true);
    return true;
}

// Cleans up after a step and removes from the waiting list what the state says was on show; the
// step of all lines removes nothing, since each line still has its own turn. The state has to be
// read before the next start sets it back to idle.
void SlotMachineNode::autoExecuteOnShowLastWinState_endShow() {
    winIconStopWinAnimationCurrentlyPlaying();
    if (state == kStateShowingSpecial) {
        dropFirst(model->state_lastSpin.winSpecials);
        front = FrontSpecial::kCelebrating;
    }
    if (state == kStateShowingOneLine) dropFirst(model->state_lastSpin.winLinesCompleted);
    autoExecuteOnShowLastWinState_helpNodesRelease();
}

void SlotMachineNode::autoExecuteOnShowLastWinState_endShow_andRunNextOne() {
    autoExecuteOnShowLastWinState_endShow();
    after(kBetweenSteps, [this] { autoExecuteOnShowLastWinState_startToShow(); });
}

void SlotMachineNode::endStepAfter(float seconds) {
    after(seconds, [this] { autoExecuteOnShowLastWinState_endShow_andRunNextOne(); });
}

// True if the chain has closed. The symbols held during the chain are then released in the model
// and the icons redrawn, so it is more than a test and is called once per attempt to go on.
bool SlotMachineNode::finishChainIfOver() {
    if (!model->state_lastSpin.isChainClosed) return false;
    model->releaseAllFixedSymbols();
    redrawCurrentIconsStates();
    return true;
}

// The model already holds the new symbols while the icons still move. Redrawing after the wait
// puts the cells in line with it, so the wait must be at least as long as the movements.
void SlotMachineNode::continueChainAfter(float seconds) {
    after(seconds, [this] {
        redrawCurrentIconsStates();
        protocol->spinActionContinue();
    });
}

// Returns true if a further step of the chain has been scheduled. On a closed chain it returns
// false, and the completion effect plays only if there was more than one step.
bool SlotMachineNode::autoExecuteOnShowLastWinState_postLogic_forSlotMachinePushRightOnWinType() {
    if (finishChainIfOver()) {
        if (model->state_spinStep > 1) fxAnimation_playAnimationWithDelay(kFxPushRightDone, 0.25f);
        return false;
    }

    const Vec2 oneColumn{GameplayUI::I().iconSize.width + GameplayUI::I().iconSpacingX, 0};
    // The last column has no neighbour to move to, so it drops out while the others each move one
    // column to the right. The distance includes the spacing between columns.
    columns.back()->playActionDropForAllIcons(0.25f, 0);
    for (SlotMachineLineNode* column : columns) {
        if (column != columns.back()) column->playActionMoveForAllIcons(oneColumn, 0.5f, 0);
    }
    // Changes the model while the icons are only starting to move; they show the new layout after
    // 0.75 s, when the move of 0.5 s is over.
    model->pushSymbolsRight();
    continueChainAfter(0.75f);
    SoundsManager::manager().GpPlayGameplaySpec_PushRightOnWin_PushRight();
    return true;
}

bool SlotMachineNode::autoExecuteOnShowLastWinState_postLogic_forSlotMachineCascadeType() {
    if (finishChainIfOver()) {
        if (model->state_spinStep > 1) SoundsManager::manager().GpPlayGameplaySpec_Cascade_onComplete();
        return false;
    }

    // The model drops the symbols first and returns the moves that led there. Rows in a move are
    // those from before the drop, which is where the icons still stand.
    for (const ModelLevel::CascadeMove& move : model->dropWinningSymbols()) {
        if (move.isRemoved()) {
            columns[move.col]->playActionDropForIcon(move.row, 0.15f, 0);
        } else {
            // The distance is the difference in rows times the pitch: from row 1 to row 3 it is
            // two pitches.
            const Vec2 fall = Vec2{0, move.toRow - move.row} * SlotMachineLineNode::getRowPitch();
            columns[move.col]->playActionMoveForIcon(move.row, fall, 0.25f, 0.3f);
        }
    }
    // Equals the two times given to a falling icon, 0.25 and 0.3 s, so the redraw comes as the
    // fall ends.
    continueChainAfter(0.55f);
    SoundsManager::manager().GpPlayGameplaySpec_Cascade_onRemoveIteration();
    return true;
}
