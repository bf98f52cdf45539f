/*
 * Keeps the run of free spins, auto-spin and the boost of the open machine, and writes the run to
 * the settings as it changes. What is written is not the live fields but `settled` of them with
 * `inFlight`, the part of the spin that the show has still to play. As the show goes on,
 * `decFreeSpinsCount`, `addFreeSpinsWon` and `fixFreeSpinsWins` each move one part from `inFlight`
 * into the fields and store again. A boost is switched on against the wallet, paid for as a spin
 * is decided, and checked again once that spin has shown it.
 */
#include "slot/SpellbookManager.h"

#include <algorithm>
#include <limits>
#include <string>

#include "core/Drive.h"
#include "core/KeptInRange.h"
#include "core/Saturate.h"
#include "core/UserStoreManager.h"

namespace {

constexpr int kGemsForMoreFreeSpins = 3;

// Members are initialised in the order they are declared, so `prefix` must stay ahead of the keys
// built from it, and `wins` ahead of `winsHigh`.
struct FreeSpinsKeys {
    explicit FreeSpinsKeys(kGameplayId machine)
        : prefix("Plexora:freeSpins:" + std::to_string(machine) + ":"),
          count(prefix + "freeSpins"),
          multiplier(prefix + "freeSpinsMultiplier"),
          wins(prefix + "freeSpinsWins"),
          winsHigh(wins + "H") {}

    // The key points into this object's strings, so the object must outlive every use of it.
    tarvol::Drive::WideKey winsKey() const { return {.low = wins.c_str(), .high = winsHigh.c_str()}; }

    std::string prefix;
    std::string count;
    std::string multiplier;
    std::string wins;
    std::string winsHigh;
};

} // namespace

SpellbookManager& SpellbookManager::manager() {
    static SpellbookManager instance;
    return instance;
}

// The constructor relies on this to give the plain fields their first values.
void SpellbookManager::init() {
    machine = kGameplayUndefined;
    freeSpinsMultiplier = 1;
    freeSpinsCount = 0;
    isAutoSpinOn = false;
    freeSpinsWins = UserMoney::ZERO;
    inFlight = {};
    boostActiveType = kBoostTypeNone;
}

void SpellbookManager::newGameplayLaunched(kGameplayId opened) {
    init();
    machine = opened;
    if (machine == kGameplayUndefined) return;
    // The stored run already includes the spin that was in flight, so `inFlight` stays empty here.
    const FreeSpins kept = loadFreeSpins(machine);
    if (kept.count <= 0) return; // a run that has ended has been shown, or was left on its last spin
    freeSpinsCount = kept.count;
    freeSpinsMultiplier = kept.multiplier;
    freeSpinsWins = kept.wins;
}

// A machine that is no longer the open one has been stored as its spin settles it.
void SpellbookManager::settleLeftSpin(kGameplayId left, const LeftSpin& spin) {
    if (left == kGameplayUndefined || left != machine) return;
    // Cleared before the store below, which settles the run with `inFlight` once more and would
    // otherwise count the spin twice.
    inFlight = {};
    const FreeSpins run = settled({freeSpinsCount, freeSpinsMultiplier, freeSpinsWins}, spin);
    freeSpinsCount = run.count;
    freeSpinsMultiplier = run.multiplier;
    freeSpinsWins = run.wins;
    storeFreeSpins();
}

void SpellbookManager::setSpinInFlight(const LeftSpin& spin) {
    inFlight = spin;
    storeFreeSpins();
}

void SpellbookManager::addFreeSpinsInFlight(int count) {
    inFlight.freeSpinsWon = saturatingAdd(inFlight.freeSpinsWon, count);
    storeFreeSpins();
}

// In the order of the show: the spin is counted as it stops, its spins are added as their popup closes, and then it
// pays.
SpellbookManager::FreeSpins SpellbookManager::settled(FreeSpins run, const LeftSpin& spin) {
    // With 3 spins left, a free spin that wins 5 more and 100 coins takes the count from 3 to 2 to
    // 7 and adds 100 to the winnings. On the last spin the count goes 1, 0, 5, so a new run starts
    // from zero winnings and then gets the 100.
    if (spin.isFreeSpin && !spin.isCounted) run.count = std::max(run.count - 1, 0);
    if (spin.freeSpinsWon > 0) {
        if (run.count <= 0) run.wins = UserMoney::ZERO;
        run.count = saturatingAdd(run.count, spin.freeSpinsWon);
        // The new spins' multiplier replaces that of the whole run, including spins left from
        // before.
        run.multiplier = spin.multiplier;
    }
    if (spin.isFreeSpin) run.wins += spin.win;
    return run;
}

// What the settings hold out of range is brought into it, and said so. A count of none ends the run, whatever else is
// kept with it.
SpellbookManager::FreeSpins SpellbookManager::loadFreeSpins(kGameplayId machine) {
    tarvol::Drive& drive = tarvol::Drive::shared();
    const FreeSpinsKeys keys(machine);
    FreeSpins run{.count = drive.getInt(keys.count, 0),
                  .multiplier = drive.getInt(keys.multiplier, 1),
                  .wins = drive.getInt64(keys.winsKey(), 0)};
    const std::string title = "SpellbookManager::loadFreeSpins";
    const std::string of = " of machine " + std::to_string(machine);
    // The answer is not used: a count below 0 ends the run at the next line, and an int cannot
    // exceed the upper bound.
    keptInRange(title, "free spins count" + of, run.count, 0, std::numeric_limits<int>::max());
    if (run.count <= 0) return {};
    run.multiplier = keptInRange(title, "free spins multiplier" + of, run.multiplier, 1, kMaxFreeSpinsMultiplier);
    run.wins = keptInRange(title, "free spins wins" + of, run.wins.value, std::int64_t{0},
                           std::numeric_limits<std::int64_t>::max());
    return run;
}

void SpellbookManager::storeFreeSpins(kGameplayId machine, const FreeSpins& run) {
    tarvol::Drive& drive = tarvol::Drive::shared();
    const FreeSpinsKeys keys(machine);
    drive.setInt(keys.count, run.count);
    drive.setInt(keys.multiplier, run.multiplier);
    drive.setInt64(keys.winsKey(), run.wins.value);
}

void SpellbookManager::storeFreeSpins() const {
    if (machine == kGameplayUndefined) return;
    storeFreeSpins(machine, settled({freeSpinsCount, freeSpinsMultiplier, freeSpinsWins}, inFlight));
}

void SpellbookManager::incFreeSpinsCount(int count) {
    if (freeSpinsCount <= 0) freeSpinsWins = UserMoney::ZERO;
    freeSpinsCount = saturatingAdd(freeSpinsCount, count);
    storeFreeSpins();
}

void SpellbookManager::addFreeSpinsWon(int count) {
    // Taken off before the spins are added, as the add stores the run: with 10 won and none left,
    // 10 are stored, where the other order would store 20.
    inFlight.freeSpinsWon = std::max(inFlight.freeSpinsWon - count, 0);
    incFreeSpinsCount(count);
}

void SpellbookManager::decFreeSpinsCount() {
    // Marked before the store, or `settled` would take a second spin off: from 3 left, 2 are
    // stored and not 1.
    if (inFlight.isFreeSpin) inFlight.isCounted = true;
    freeSpinsCount = std::max(freeSpinsCount - 1, 0);
    storeFreeSpins();
}

void SpellbookManager::fixFreeSpinsWins(UserMoney win) {
    // The win leaves `inFlight` as it joins the run, so the stored sum has it once.
    inFlight.win = UserMoney::ZERO;
    freeSpinsWins += win;
    storeFreeSpins();
}

bool SpellbookManager::isRequireFreeSpinsWinsShowNotification() const {
    return freeSpinsCount <= 0 && freeSpinsWins > UserMoney::ZERO;
}

void SpellbookManager::fixFreeSpinsWinsNotificationDidShowed() {
    freeSpinsWins = UserMoney::ZERO;
    storeFreeSpins();
}

int SpellbookManager::getFreeSpinsMultiplier() const {
    // The setter takes any value, so the cap is applied on reading.
    return std::min(freeSpinsMultiplier, kMaxFreeSpinsMultiplier);
}

void SpellbookManager::setFreeSpinsMultiplier(int multiplier) {
    freeSpinsMultiplier = multiplier;
    storeFreeSpins();
}

void SpellbookManager::incFreeSpinsMultiplier() {
    freeSpinsMultiplier = std::min(getFreeSpinsMultiplier() + 1, kMaxFreeSpinsMultiplier);
    storeFreeSpins();
}

int SpellbookManager::getGemsPriceForIncFreeSpinsCounts() const {
    return kGemsForMoreFreeSpins;
}

int SpellbookManager::getGemsPriceForIncFreeSpinsMultiplier() const {
    // A step up costs the present multiplier in gems: from 2 to 3 costs 2.
    return freeSpinsMultiplier < kMaxFreeSpinsMultiplier ? freeSpinsMultiplier : 0;
}

bool SpellbookManager::isBoostActive() const {
    return boostActiveType != kBoostTypeNone;
}

int SpellbookManager::getBoostScaleRate() const {
    switch (boostActiveType) {
        case kBoostType2x: return 2;
        case kBoostType3x: return 3;
        case kBoostType5x: return kLargestBoostScaleRate;
        // Without a boost the rate is 1, so a caller can multiply by it unconditionally.
        default: return 1;
    }
}

bool SpellbookManager::doBoostActivate(kBoostType type) {
    // This needs a token but does not take it; `spendBoost` does.
    if (UserStoreManager::manager().getBoostCounts(type) < 1) return false;

    boostActiveType = type;
    return true;
}

void SpellbookManager::doBoostUnactivate() {
    boostActiveType = kBoostTypeNone;
}

void SpellbookManager::spendBoost(kBoostType type) {
    UserStoreManager::manager().incBoostCounts(type, -1);
}

int SpellbookManager::fixBoostJustUsed() {
    // Read before the boost is switched off, as that clears the type being asked about.
    const int left = UserStoreManager::manager().getBoostCounts(boostActiveType);
    if (left == 0) doBoostUnactivate();
    return left;
}
