/*
 * Counts winning paid spins, arms a grid of scatters when the count is full, and works out which
 * lamps are lit from the count and a running timer. The spin handler changes the count, while the
 * timer affects the display alone.
 */
#include "machines/ModelBuilder_Jolvenna.h"

#include "core/UserMoney.h"
#include "slot/SpellbookManager.h"
#include "slot/SpinSequenceManager.h"

namespace {

constexpr float kPhasesPerSecond = 4;
constexpr const char* kGridOfScatters = "SSSSSSSSSSSSSSS";

bool hasFreeSpins() {
    return SpellbookManager::manager().getFreeSpinsCount() > 0;
}

} // namespace

void ModelBuilder_Jolvenna::gameplayStarted() {
    winsCounter = 0;
    lampTimer = 0;
}

void ModelBuilder_Jolvenna::spinActionDidCompleteAndWin(const UserMoney& win) {
    // Any spin that completes while free spins remain clears the count, even one that won nothing.
    if (hasFreeSpins()) {
        resetWinsCounter();
        return;
    }
    // A full count stays put until it is reset, so the grid is armed once.
    if (winsCounter == kLampsPerSide || win <= UserMoney{}) return;
    if (++winsCounter == kLampsPerSide) SpinSequenceManager::manager().setNextVerboseSequence(kGridOfScatters);
}

// A count that has armed the grid of scatters takes it back: the lamps that earned it are out.
void ModelBuilder_Jolvenna::resetWinsCounter() {
    if (winsCounter == kLampsPerSide) SpinSequenceManager::manager().setNextVerboseSequence({});
    winsCounter = 0;
}

void ModelBuilder_Jolvenna::advanceLampTimer(float seconds) {
    lampTimer += seconds;
}

bool ModelBuilder_Jolvenna::isLampLit(int overlayIndex) {
    // The phase flips every quarter of a second. While chasing, overlay 10 is lamp 2 of side 1,
    // and (2 + 1) % 2 = 1 lights it in phase 0. Otherwise a count of 3 blinks lamps 0 to 2 on both
    // sides in phase 1.
    const int phase = static_cast<int>(lampTimer * kPhasesPerSecond) % 2;
    const int side = overlayIndex / kLampsPerSide;
    const int lamp = overlayIndex % kLampsPerSide;

    const bool isChasing = hasFreeSpins() || winsCounter == kLampsPerSide;
    if (isChasing) return (lamp + side) % 2 != phase;
    return phase == 1 && lamp < winsCounter;
}
