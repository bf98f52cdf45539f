/*
 * Spins one machine's model without a screen and boils the outcome down to averages for each paid
 * spin. The constructor readies the model and the managers; run() then plays the paid spins, each
 * a chain of steps followed by the chains of the free spins it brought. Each step is timed and its
 * special wins are taken, and each closed chain adds to the winnings. The managers are reached
 * through static accessors and hold state between calls, so benches must be played one after
 * another.
 */
#include "SpinBench.h"

#include <algorithm>
#include <chrono>
#include <ctime>

#include "app/GameplayUI.h"
#include "core/Helper.h"
#include "core/PlexoraBasicGateway.h"
#include "slot/ModelBuilder.h"
#include "slot/SpellbookManager.h"
#include "slot/SpinSequenceManager.h"

namespace {

// The middles of the ranges that the game draws these from.
SequenceGenParams steadyParams() {
    SequenceGenParams params;
    params.scatterChance = 0.03f;
    params.bonusChance = 0.0185f;
    params.experienceSymbolChance = 0.095f;
    params.videoAdSymbolChance = 0;
    return params;
}

double processorSeconds() {
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

} // namespace

SpinBench::SpinBench(kGameplayId machine, long seed) {
    PlexoraBasicGateway::gateway().setLevel(1);
    GameplayUI::I().initDefaults(machine);
    ModelBuilder::initModelStatesAndGameplayUI(machine, model);
    // The highest stake can be asked for only once the model has been built for the machine.
    model.state_betValue = model.betValue_getMax();
    model.state_linesCount = model.linesCount_getMax();

    SpinSequenceManager& generator = SpinSequenceManager::manager();
    // Seeded before the generator is reset and launched, so that any number drawn on the way
    // depends on the seed too.
    tarvol::Helper::setRandSeed(seed);
    generator.resetManagerData();
    generator.setSequenceGenParams(steadyParams());
    SpellbookManager::manager().newGameplayLaunched();
    generator.newGameplayLaunched(&model);
}

// Needs at least one spin, as the rates are divided by their number. The totals are not cleared,
// so an object is good for one run.
SpinBench::Report SpinBench::run(int paidSpins) {
    const double start = processorSeconds();
    for (int spin = 0; spin < paidSpins; ++spin) playPaidSpin();
    // At least one tick of the clock, so that a very short run does not divide by zero.
    const double seconds = std::max(processorSeconds() - start, 1.0 / CLOCKS_PER_SEC);

    const auto perSpin = [paidSpins](std::int64_t count) { return static_cast<double>(count) / paidSpins; };
    // The return includes what free spins won, though they stake nothing: 950 won for 1000 staked
    // is 0.95.
    return {.spinsPerSecond = paidSpins / seconds,
            .p999Microseconds = stepMicrosecondsAt(0.999),
            .coinsReturn = perSpin(won.value) / perSpin(staked.value),
            .hitRate = perSpin(hits),
            .freeSpinsRate = perSpin(freeSpinsTriggers),
            .bonusRate = perSpin(bonusTriggers),
            .longestChain = longestChain};
}

// Only the paid chain is staked and can be a hit. The loop ends because playStep() takes off one
// free spin whenever a free chain closes; those won on the way prolong it.
void SpinBench::playPaidSpin() {
    staked += model.getTotalBet();
    if (playChain() > UserMoney::ZERO) ++hits;
    while (SpellbookManager::manager().getFreeSpinsCount() > 0) playChain();
}

UserMoney SpinBench::playChain() {
    // A reference into the model, so it shows the result of each new step.
    const LastSpinEventParamsStruct& spin = model.state_lastSpin;
    playStep(true);
    // An open chain needs its symbols moved before the next step, in the way of the machine's
    // type.
    while (!spin.isChainClosed) {
        if (model.logic_slotMachineType == kSlotMachineCascadeType) {
            model.dropWinningSymbols();
        } else {
            model.pushSymbolsRight();
        }
        playStep(false);
    }
    longestChain = std::max(longestChain, model.state_spinStep);

    // Added once for the whole chain, after its last step.
    won += spin.totalWin;
    SpinSequenceManager::manager().fixUserDidWinCoins(spin.totalWin);
    return spin.totalWin;
}

// Only the generator's call lies between the two readings. They are of real time, unlike the
// processor time in run().
void SpinBench::playStep(bool isNewSpin) {
    const auto start = std::chrono::steady_clock::now();
    SpinSequenceManager::manager().generateNextState(model, isNewSpin);
    const std::chrono::duration<float, std::micro> elapsed = std::chrono::steady_clock::now() - start;
    stepMicroseconds.push_back(elapsed.count());

    const LastSpinEventParamsStruct& spin = model.state_lastSpin;
    // A free spin is used up by a whole chain, not by each of its steps.
    if (spin.isFreeSpin && spin.isChainClosed) SpellbookManager::manager().decFreeSpinsCount();
    takeSpecialWins();
}

// Runs after each step, so a chain may trigger more than once. For free spins the rule's `value`
// is the multiplier and its `parameter` the number of spins.
void SpinBench::takeSpecialWins() {
    for (const SlotWinSpecialStruct& special : model.state_lastSpin.winSpecials) {
        if (special.rule.action == kSpecialWinActionBonusGame) ++bonusTriggers;
        if (special.rule.action == kSpecialWinActionFreeSpins) {
            ++freeSpinsTriggers;
            SpellbookManager::manager().setFreeSpinsMultiplier(special.rule.value);
            SpellbookManager::manager().incFreeSpinsCount(special.rule.parameter);
        }
    }
}

// Finds the value that sorting would put at `rank` without sorting the rest: 0.999 of 200000 steps
// is rank 199800. It reorders the list, and the quantile must stay below 1, which would point past
// the end.
double SpinBench::stepMicrosecondsAt(double quantile) {
    const auto rank = static_cast<std::ptrdiff_t>(quantile * static_cast<double>(stepMicroseconds.size()));
    const auto step = stepMicroseconds.begin() + rank;
    std::ranges::nth_element(stepMicroseconds, step);
    return *step;
}
