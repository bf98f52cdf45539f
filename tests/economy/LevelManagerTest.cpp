/*
 * Checks what the level manager opens, locks and asks for at each level. State reaches it in three
 * ways: through the stored drive and the gateway's level, through direct unlock calls, and through
 * deals that the server sends. The logout test needs its unlocks in place before the reset, as it
 * compares what is taken back with what stays.
 */
#include "backend/HelperLogic.h"
#include "core/Drive.h"
#include "core/PlexoraBasicGateway.h"
#include "economy/LevelManager.h"
#include "slot/BetsManager.h"
#include "support/ClientRig.h"

namespace {

class Levels : public ClientRig {
protected:
    LevelManager& levels = LevelManager::manager();
};

TEST_F(Levels, TakeSoManyMedianBets) {
    // Levels 10 and 11 ask for 17 and then 16 median bets, so the number may fall from one level
    // to the next.
    const std::pair<int, int> cases[] = {{1, 6},   {2, 7},     {10, 17},   {11, 16},
                                         {20, 24}, {116, 100}, {117, 102}, {150, 103}};
    for (const auto& [level, bets] : cases) {
        EXPECT_EQ(levels.getExperienceForLevel(level), bets * BetsManager::manager().getMedianTotalBet(level).value);
    }
}

TEST_F(Levels, ALogoutTakesBackOnlyWhatWasPaidFor) {
    PlexoraBasicGateway::gateway().setLevel(2);
    tarvol::Drive::shared().setInt("Plexora:isLevelUnlocked:1022", 1);
    levels.unlockGameplay(kGameplayBramblo);
    // Unlocking the machine has opened its bonus game too, which a free machine from a deal does
    // not do.
    EXPECT_TRUE(levels.isBonusGameUnlocked(kBonusGameBramblo, false));

    HelperLogic::resetAllManagersDataOnLogout();
    EXPECT_TRUE(levels.isGameplayLocked(kGameplayBramblo, true));
    EXPECT_TRUE(levels.isGameplayUnlocked(kGameplayElwenna, false));
    EXPECT_TRUE(levels.isGameplayUnlocked(levels.getAnyGameplayIdOpenedOnReachLevel(2), false));
    EXPECT_TRUE(levels.isBonusGameUnlocked(kBonusGameWheelOfFortune, false));
    EXPECT_TRUE(levels.isBonusGameLocked(kBonusGameUndefined, true));
}

TEST_F(Levels, AFreeMachineDoesNotOpenItsBonusGame) {
    connect();
    serve(R"("dealActions": [{"type": 2406, "gpId": 1009}, {"type": 2403, "bgId": 1010}])");
    // The flag decides whether a deal counts: with true the machine is open, with false the same
    // machine is still locked.
    EXPECT_TRUE(levels.isGameplayUnlocked(kGameplayBramblo, true));
    EXPECT_TRUE(levels.isGameplayLocked(kGameplayBramblo, false));
    EXPECT_TRUE(levels.isBonusGameLocked(kBonusGameBramblo, true));
    EXPECT_TRUE(levels.isBonusGameUnlocked(kBonusGameNusqeth, true));
}

} // namespace
