/*
 * Decides what each step of a spin shows and wins. `generateNextState` first settles by a weighted
 * random draw whether the step is to win, then fills grids until one agrees or the attempts run
 * out, and writes that grid's wins into the model's last spin. The chance of a step depends on the
 * previous chance, the streaks, the bet, the lines and the player's balance, so `winParams` and
 * the counters carry over between calls. `maxAllowTotalBet`, `maxWinCoins` and `pendingBigWinTime`
 * are set early in a step and read later in it, which fixes the order of the calls.
 */
#include "slot/SpinSequenceManager.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "app/GameIds.h"
#include "app/GameplayUI.h"
#include "backend/AnalyticsManager.h"
#include "backend/HelperLogic.h"
#include "core/Helper.h"
#include "core/UserStoreManager.h"
#include "economy/DealsManager.h"
#include "platform/NimbrelGateway.h"
#include "slot/LinesManager.h"
#include "slot/ModelLevel.h"
#include "slot/RewardManager.h"
#include "slot/SpellbookManager.h"

using tarvol::Helper;

namespace {

// The last attempt is taken whatever it wins, so a step that was to win may still lose, and the
// reverse.
constexpr int kMaxAttempts = 16;
constexpr float kHighBetShare = 0.66f; // Of the highest stake allowed.
constexpr int kStepsBetweenLongSpins = 20;
constexpr double kBigWinStakes = 5;

constexpr float kFreeSpinChanceFactor = 1.2f;
constexpr float kFreeSpinChanceLimit = 0.8f; // A chance this high needs no help.
constexpr float kGravotteChanceFactor = 0.4f;

// A chain that has won this many stakes is that much less likely to go on.
struct Damping {
    double stakes;
    float factor;
};

// Sorted from the largest, as the first entry reached is taken: a chain that has won 12 stakes
// passes over 30 and 20 and gets 0.66.
constexpr Damping kBigWinDamping[] = {{30, 0.33f}, {20, 0.5f}, {10, 0.66f}, {5, 0.9f}};

float asFloat(UserMoney money) {
    // A float holds whole coins exactly up to 16,777,216, so use this for ratios and rough
    // comparisons, not for sums.
    return static_cast<float>(money.value);
}

float bigWinDamping(const LastSpinEventParamsStruct& spin) {
    if (spin.totalWin <= UserMoney::ZERO) return 1;

    for (const auto& [stakes, factor] : kBigWinDamping) {
        if (spin.totalWin >= spin.totalBet * stakes) return factor;
    }
    return 1;
}

// From 1 at the lowest bet to -1 at the highest.
float betLeaning(const ModelLevel& model, UserMoney betMax) {
    const float range = asFloat(betMax) - 1;
    // With a highest bet of 101, a bet of 26 gives 2 * ((1 - 25 / 100) - 0.5) = 0.5. A highest bet
    // of 1 leaves no range, and the answer is 0 instead of a division by zero.
    return range > 0 ? 2 * ((1 - (asFloat(model.state_betValue) - 1) / range) - 0.5f) : 0;
}

// From -1 on one line to 1 on all of them.
float linesLeaning(const ModelLevel& model) {
    const auto range = static_cast<float>(model.linesCount_getMax() - 1);
    // With 21 lines at most, 16 give 2 * (15 / 20 - 0.5) = 0.5. A machine with a single line gets
    // 0.
    return range > 0 ? 2 * (static_cast<float>(model.state_linesCount - 1) / range - 0.5f) : 0;
}

bool isBelow(UserMoney threshold) {
    return threshold > UserMoney::ZERO && UserStoreManager::manager().getCoinsAmount() < threshold;
}

bool isAbove(UserMoney threshold) {
    return threshold > UserMoney::ZERO && UserStoreManager::manager().getCoinsAmount() > threshold;
}

bool hasFreeSpins() {
    return SpellbookManager::manager().getFreeSpinsCount() > 0;
}

bool isDealSymbolDue(float chance, bool isOpeningGrid) {
    const DealStruct& deal = DealsManager::manager().getDeal();
    if (deal.isFree || !deal.isReady()) return false;
    // The opening grid shows the deal without a draw; later ones need luck and no free spins left.
    return isOpeningGrid || (Helper::getRandFloat() <= chance && !hasFreeSpins());
}

bool isVideoAdSymbolDue(float chance) {
    return Helper::getRandFloat() <= chance && !hasFreeSpins() && !SpellbookManager::manager().isBoostActive() &&
           NimbrelGateway::gateway().rewardedVideo_isReady();
}

bool isChainOver(const ModelLevel& model, const WinEvaluator::Wins& wins) {
    switch (model.logic_slotMachineType) {
        case kSlotMachineStandardType: return true;
        case kSlotMachinePushRightOnWinType:
        case kSlotMachineCascadeType:
            // The step limit ends a chain that keeps winning.
            return wins.lines.empty() || model.state_spinStep >= SpinSequenceManager::kMaxChainSteps;
    }
    return false;
}

// A special win that no symbol stands for.
SlotWinSpecialStruct generatedSpecial(kSpecialWinAction action) {
    return {.rule = {.symbolId = kNoSymbol, .count = -1, .action = action, .parameter = -1, .value = -1}};
}

} // namespace

SpinSequenceManager& SpinSequenceManager::manager() {
    static SpinSequenceManager instance;
    return instance;
}

void SpinSequenceManager::init() {
    spinsTotal = 0;
    highBetSpinsTotal = 0;
    longSpinCounter = 0;
    isLongSpinArmed = false;
    winStreak = 0;
    loseStreak = 0;
    // These are compared with `spinsTotal`, which counts steps: the opening grids and the further
    // steps of a chain are in it too.
    bonusForcedAtSpin = Helper::getRandInt(10, 30);
    scatterForcedAtSpin = Helper::getRandInt(10, 40);
    params = SequenceGenParams();
    serverSpinSequence = {};
    newGameplayLaunched(nullptr);
}

void SpinSequenceManager::newGameplayLaunched(ModelLevel* model) {
    // Dropped here and built again by `matcherFor` when a grid is next evaluated.
    matcher.reset();
    // A count of zero is what marks the next generated state as the opening grid.
    spinsInGameplay = 0;
    highBetSpinsInGameplay = 0;
    nextVerboseSequence.clear();
    lastBigWinTime = 0;
    pendingBigWinTime = 0;
    currentServerWinSequence = {};
    serverWinSequences_resetRules();
    if (model) generateNextState(*model, true);
}

void SpinSequenceManager::generateNextState(ModelLevel& model, bool isNewSpin) {
    // Read before `countStep` raises the counter.
    const bool isOpeningGrid = spinsInGameplay == 0;

    // The win decision below reads the stake, the free-spin flag and the chain's winnings from
    // this record, so it must be reset first.
    model.state_lastSpin.reset(model, isNewSpin);
    if (isNewSpin) {
        if (!isOpeningGrid) {
            ++model.state_spinsCount;
            model.state_spinStep = 1;
        }
        model.releaseAllFixedSymbols();
    } else {
        ++model.state_spinStep;
    }

    // The player's level caps the bet, and is the same for the whole step.
    const UserMoney betMax = model.betValue_getMax();
    // `countStep` and `isBigWin` both compare against this, so it is set ahead of them.
    maxAllowTotalBet = betMax * model.linesCount_getMax();
    decideWin(model, betMax);
    // Counted before the server's rules and the special symbols are looked up, as both are matched
    // against the new totals.
    countStep(model);
    serverWinSequences_generateNextState(isNewSpin);
    const int attempts = drawUntilAccepted(model, planSpecialSymbols(isOpeningGrid), isNewSpin);

    if (isOpeningGrid) model.state_lastWin = UserMoney::ZERO;
    model.state_isDoubleAvailable = false;
    AnalyticsManager::spinlogDoLog(&model, winParams, attempts);

    // Taken up after the drawing is over, so a grid that was refused cannot start the wait between
    // big wins.
    if (pendingBigWinTime != 0) lastBigWinTime = std::exchange(pendingBigWinTime, 0);
    // A verbose sequence holds for one step.
    nextVerboseSequence.clear();
}

bool SpinSequenceManager::generateSequenceWinParams(const ModelLevel& model) {
    return decideWin(model, model.betValue_getMax());
}

bool SpinSequenceManager::decideWin(const ModelLevel& model, UserMoney betMax) {
    const UserMoney stake = model.state_lastSpin.totalBet;
    // Zero means no limit. With the default factor of 5, a stake of 100 limits the win to 500.
    maxWinCoins = isAbove(params.highBalanceCoins) ? stake * params.maxWinStakeFactor : UserMoney::ZERO;

    const float chance = winChanceFor(model, betMax);
    const float draw = Helper::getRandFloat();
    winParams = {.winChance = chance, .draw = draw, .isWinRequired = draw <= chance};
    return winParams.isWinRequired;
}

float SpinSequenceManager::winChanceFor(const ModelLevel& model, UserMoney betMax) const {
    const LastSpinEventParamsStruct& spin = model.state_lastSpin;

    // `winParams` still holds the previous step's chance here. After 0.8 the defaults give 0.42 +
    // 0.3 * -0.11 = 0.387, so a high chance lowers the next one and a low chance raises it.
    float chance = params.winChanceBase + (winParams.winChance - 0.5f) * params.winChanceFeedback;
    if (spin.isFreeSpin && chance < kFreeSpinChanceLimit) chance *= kFreeSpinChanceFactor;

    // The two answers count as 0 or 1, so this is 1 for a low balance, -1 for a high one and 0
    // between.
    const int need = isBelow(params.lowBalanceCoins) - isAbove(params.highBalanceCoins);
    chance += static_cast<float>(need) * params.winChanceLowBalanceBonus;
    chance += betLeaning(model, betMax) * params.winChanceBetWeight;
    chance += linesLeaning(model) * params.winChanceLinesWeight;
    // At least one streak is zero, as `fixUserDidWinCoins` clears the other: by default three wins
    // in a row take off 0.15 and three losses add 0.15.
    chance -= static_cast<float>(winStreak - loseStreak) * params.winChanceStreakWeight;
    if (model.logic_gameplayId == kGameplayGravotte) chance *= kGravotteChanceFactor;

    // Clamped before the damping, or a sum above 1 would weaken it: 1.3 damped by 0.5 must give
    // 0.5, not 0.65.
    chance = std::clamp(chance, 0.0f, 1.0f) * bigWinDamping(spin);

    // The opening grid is step 0, where a decay of 0 would divide by zero and spoil every later chance.
    const float decay = std::pow(params.winChanceStepDecay, static_cast<float>(model.state_spinStep - 1));
    // By default step 3 has a decay of 0.9 * 0.9 = 0.81, which turns 0.5 into 0.405.
    return std::isfinite(decay) ? chance * decay : chance;
}

void SpinSequenceManager::countStep(const ModelLevel& model) {
    ++spinsTotal;
    ++spinsInGameplay;
    // With a highest stake of 1000, a total bet above 660 counts as high.
    if (asFloat(model.getTotalBet()) > kHighBetShare * asFloat(maxAllowTotalBet)) {
        ++highBetSpinsTotal;
        ++highBetSpinsInGameplay;
    }
    if (longSpinCounter < kStepsBetweenLongSpins) {
        ++longSpinCounter;
    } else {
        // Reached on the 21st step after a restart of the counter, and it stays armed until a long
        // spin is granted.
        isLongSpinArmed = true;
    }
}

SymbolPlacer::Plan SpinSequenceManager::planSpecialSymbols(bool isOpeningGrid) const {
    SymbolPlacer::Plan plan{.isOpeningGrid = isOpeningGrid, .experienceChance = params.experienceSymbolChance};
    plan.isDealDue = isDealSymbolDue(params.dealSymbolChance, isOpeningGrid);
    if (isOpeningGrid) return plan;

    // A deal symbol rules out the video ad symbol on the same grid.
    plan.isVideoAdDue = !plan.isDealDue && isVideoAdSymbolDue(params.videoAdSymbolChance);
    plan.bonusChance = spinsTotal == bonusForcedAtSpin ? 1 : params.bonusChance;
    // With free spins left the scatter chance keeps the plan's default, even at the forced count.
    if (!hasFreeSpins()) plan.scatterChance = spinsTotal == scatterForcedAtSpin ? 1 : params.scatterChance;
    return plan;
}

// Answers the number of attempts made.
int SpinSequenceManager::drawUntilAccepted(ModelLevel& model, const SymbolPlacer::Plan& plan, bool isNewSpin) {
    // Asked once, as the answer depends on files that may arrive meanwhile; all attempts then
    // treat the rule alike.
    const bool isServerWinDue = currentServerWinSequence.isReady();
    SymbolPlacer placer(model);
    const WinEvaluator evaluator(model, matcherFor(model));
    drawer.prepare(model);

    for (int attempt = 1;; ++attempt) {
        // Each attempt must start without the symbols and hidden magic of the one before.
        model.cleanSlotMachineSymbols();
        model.resetHiddenMagicSymbols();
        drawer.fillGrid(model, poolFor(model));
        if (isNewSpin) placer.placeSpecialSymbols(plan);
        // Comes after the draw, because a space in the sequence keeps the symbol that was drawn.
        if (isServerWinDue) placer.generateNextState_serverWinSequences(currentServerWinSequence.sequence);
        placer.generateNextState_applyVerboseStatePostProcessing(nextVerboseSequence);

        evaluator.evaluate(isNewSpin, model.state_lastSpin.totalBet, attemptWins);
        const Closing closing = close(model, attemptWins);
        // The opening grid is only for show, whatever it would have won.
        if (plan.isOpeningGrid) return attempt;
        if (attempt == kMaxAttempts || isAcceptable(attemptWins.coinsWin)) {
            // Written for the accepted grid alone. `close` adds each attempt's win to the record's
            // total, so the record must stay untouched until then.
            writeUp(evaluator, attemptWins, closing, model.state_lastSpin);
            return attempt;
        }
    }
}

bool SpinSequenceManager::isAcceptable(UserMoney win) const {
    // A grid set by a verbose sequence is taken at the first attempt, whatever it wins.
    if (!nextVerboseSequence.empty()) return true;
    if (!winParams.isWinRequired) return win == UserMoney::ZERO;
    return win > UserMoney::ZERO && (maxWinCoins == UserMoney::ZERO || win <= maxWinCoins);
}

LastSpinEventParamsStruct SpinSequenceManager::checkWinStates(ModelLevel& model, bool isNewSpin) {
    // `isBigWin` reads this, and the bet may have changed since the last step.
    maxAllowTotalBet = model.getMaxAllowTotalBet();
    const WinEvaluator evaluator(model, matcherFor(model));
    WinEvaluator::Wins wins;
    evaluator.evaluate(isNewSpin, model.state_lastSpin.totalBet, wins);
    const Closing closing = close(model, wins);
    // The wins go into a copy, so the model's own record keeps its values; `close` still applies
    // the hidden magic to the model itself.
    LastSpinEventParamsStruct result = model.state_lastSpin;
    writeUp(evaluator, wins, closing, result);
    return result;
}

SpinSequenceManager::Closing SpinSequenceManager::close(ModelLevel& model, const WinEvaluator::Wins& wins) {
    const LastSpinEventParamsStruct& spin = model.state_lastSpin;
    // Includes the chain's earlier steps. On a bet of 100, steps that won 200 and 400 make 600 at
    // the closing step, even if that one wins nothing.
    const UserMoney totalWin = spin.totalWin + wins.coinsWin;
    const bool hasWin = totalWin > UserMoney::ZERO;

    Closing closing{.isChainClosed = isChainOver(model, wins)};
    const bool isPayingOut = hasWin && closing.isChainClosed;
    closing.isBoosted = isPayingOut && SpellbookManager::manager().isBoostActive();
    closing.isBigWin = isPayingOut && isBigWin(totalWin, spin.totalBet);
    // Set or cleared on every call, so it ends up describing the last grid evaluated.
    pendingBigWinTime = closing.isBigWin ? HelperLogic::tsNow() : 0;
    closing.hasHiddenMagic = model.applyHiddenMagicSymbols(hasWin, closing.isBigWin);
    return closing;
}

void SpinSequenceManager::writeUp(const WinEvaluator& evaluator, const WinEvaluator::Wins& wins, const Closing& closing,
                                  LastSpinEventParamsStruct& record) const {
    evaluator.writeUp(wins, record);
    record.isChainClosed = closing.isChainClosed;

    auto& specials = record.winSpecials;
    if (closing.isBoosted) specials.insert(specials.begin(), generatedSpecial(kSpecialWinActionBoost));
    if (closing.isBigWin) {
        if (GameplayUI::I().showPersonOnBigWin) specials.push_back(generatedSpecial(kSpecialWinActionShowPerson));
        specials.push_back(generatedSpecial(kSpecialWinActionBigWin));
    }
    // Inserted last to come first: the order is hidden magic, boost, the evaluator's own wins, the
    // person and the big win.
    if (closing.hasHiddenMagic) specials.insert(specials.begin(), generatedSpecial(kSpecialWinActionHiddenMagic));
}

bool SpinSequenceManager::isBigWin(UserMoney totalWin, UserMoney totalBet) const {
    // The scaled win must reach 5 stakes while the unscaled one must exceed the highest stake
    // allowed. On a bet of 100 with a highest stake of 1000, a win of 600 is not big, however it
    // is scaled. The opening grid has a count of 1 and is ruled out.
    return spinsInGameplay > 1 && RewardManager::manager().coinsBoostsScale(totalWin) >= totalBet * kBigWinStakes &&
           totalWin > maxAllowTotalBet && HelperLogic::tsNow() - lastBigWinTime >= GameplayUI::I().bigWinMinInterval;
}

const PaylineMatcher& SpinSequenceManager::matcherFor(const ModelLevel& model) {
    const LinesManager& lines = LinesManager::manager();
    if (!matcher || !matcher->isBuiltFor(model, lines)) matcher.emplace(model, lines);
    // The reference holds until a later call rebuilds the matcher or a launch resets it.
    return *matcher;
}

void SpinSequenceManager::fixUserDidWinCoins(UserMoney win) {
    const bool hasWon = win > UserMoney::ZERO;
    winStreak = hasWon ? winStreak + 1 : 0;
    loseStreak = hasWon ? 0 : loseStreak + 1;
}

bool SpinSequenceManager::isShouldExecLongSpin() {
    if (!isLongSpinArmed || Helper::getRandInt(0, 5) != 0) return false;

    // Granting a long spin disarms it and restarts the count of steps.
    isLongSpinArmed = false;
    longSpinCounter = 0;
    return true;
}

SymbolId SpinSequenceManager::getNextRandomSymbolId(const ModelLevel& model) {
    return drawer.getNextRandomSymbolId(model, poolFor(model));
}

std::string_view SpinSequenceManager::poolFor(const ModelLevel& model) const {
    // The server's symbols are used if they were set for this game, are not empty and have an id
    // above 0; otherwise the machine's own pool serves.
    return getServerSpinSequenceId(model.logic_gameplayId) > 0 ? serverSpinSequence.symbols : model.logic_symbolsPool;
}

void SpinSequenceManager::setServerSpinSequence(kGameplayId gameplayId, int sequenceId, std::string symbols) {
    serverSpinSequence = {gameplayId, sequenceId, std::move(symbols)};
}

int SpinSequenceManager::getServerSpinSequenceId(kGameplayId gameplayId) const {
    const bool applies = serverSpinSequence.gameplayId == gameplayId && !serverSpinSequence.symbols.empty();
    return applies ? serverSpinSequence.id : 0;
}

void SpinSequenceManager::serverWinSequences_addRule(const ServerWinSequenceStruct& rule) {
    // Rules are keyed by their count of high-bet spins, so a later rule for the same count
    // replaces the earlier one.
    serverWinRules.insert_or_assign(rule.index, rule);
}

std::string SpinSequenceManager::serverWinSequences_getActiveIdsForServerSync() const {
    std::vector<std::string> pending;
    for (const auto& [index, rule] : serverWinRules) {
        // A rule with id 17 for the third high-bet spin reads "3:17".
        pending.push_back(std::to_string(index) + ":" + std::to_string(rule.id));
    }
    return Helper::joinStringsVector(pending, ";");
}

void SpinSequenceManager::serverWinSequences_generateNextState(bool isNewSpin) {
    // Cleared at every step, so a rule does not reach into the further steps of its chain.
    currentServerWinSequence = {};
    if (!isNewSpin || highBetSpinsTotal == 0) return;

    // Taken out of the rules as it falls due, so it serves one spin and is no longer among the ids
    // reported to the server.
    if (auto due = serverWinRules.extract(highBetSpinsTotal)) currentServerWinSequence = std::move(due.mapped());
}
