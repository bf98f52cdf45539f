/*
 * Checks that a jackpot grows with the engine's clock and that asking for an unknown one creates
 * nothing.
 */
#include <gtest/gtest.h>

#include "app/GameIds.h"
#include "slot/JackpotSimpleManager.h"
#include "support/HeadlessEngine.h"

TEST(JackpotSimpleManager, AJackpotGrowsFromTheMomentItWasMade) {
    const HeadlessEngine engine;
    JackpotSimpleManager& jackpots = JackpotSimpleManager::manager();
    DealJackpotStruct record;
    record.amount = 1'000'000;
    record.increment = 5;
    jackpots.setJackpotRecord(kGameplayGyrolet, record);

    // At 5 a second, 60.5 seconds add 302.5, and the half coin is dropped.
    engine.clock->advance(60.5);
    EXPECT_EQ(jackpots.getJackpotRecord(kGameplayGyrolet).getAmountForNowMax(), 1'000'302);

    EXPECT_EQ(jackpots.getJackpotRecord(kGameplayRoarix).type, DealJackpotStruct::kTypeNone);
    EXPECT_FALSE(jackpots.isJackpotAllow(kGameplayRoarix)) << "asking makes no record";
}
