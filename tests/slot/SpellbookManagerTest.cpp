/*
 * These tests drive the shared SpellbookManager directly, without a machine or a spin, and read
 * back its free-spin run, the multiplier with its gem price, and the active boost. Boosts also
 * depend on the token counts in UserStoreManager, so that test sets the wallet up first.
 */
#include <gtest/gtest.h>

#include "core/UserStoreManager.h"
#include "slot/SpellbookManager.h"
#include "support/HeadlessEngine.h"

// Spins granted while some are still left join the same run, so 70 and 30 add up to 100, and the
// notification waits until the run is used up.
TEST(SpellbookManager, ARunOfFreeSpinsKeepsItsWinningsUntilTheNextOneStarts) {
    SpellbookManager& spellbook = SpellbookManager::manager();
    spellbook.incFreeSpinsCount(1);
    spellbook.fixFreeSpinsWins(70);
    spellbook.incFreeSpinsCount(1);
    spellbook.fixFreeSpinsWins(30);
    EXPECT_FALSE(spellbook.isRequireFreeSpinsWinsShowNotification());

    // Only two spins were granted. The third decrement meets an empty count and must leave no
    // debt, or the 10 granted below would read as 9.
    for (int spin = 0; spin < 3; ++spin) spellbook.decFreeSpinsCount();
    EXPECT_TRUE(spellbook.isRequireFreeSpinsWinsShowNotification());
    EXPECT_EQ(spellbook.getFreeSpinsWins(), 100);

    spellbook.incFreeSpinsCount(10);
    EXPECT_EQ(spellbook.getFreeSpinsCount(), 10);
    EXPECT_EQ(spellbook.getFreeSpinsWins(), 0);
}

TEST(SpellbookManager, TheMultiplierStopsAtFive) {
    SpellbookManager& spellbook = SpellbookManager::manager();
    spellbook.setFreeSpinsMultiplier(3);
    spellbook.incFreeSpinsMultiplier();
    EXPECT_EQ(spellbook.getGemsPriceForIncFreeSpinsMultiplier(), 4);

    // Values above the cap are cut to 5, where no further step is for sale and the price is 0.
    spellbook.setFreeSpinsMultiplier(9);
    EXPECT_EQ(spellbook.getFreeSpinsMultiplier(), 5);
    EXPECT_EQ(spellbook.getGemsPriceForIncFreeSpinsMultiplier(), 0);
}

TEST(SpellbookManager, ABoostLastsAsLongAsTheWalletHoldsOne) {
    const HeadlessEngine engine;
    SpellbookManager& spellbook = SpellbookManager::manager();
    UserStoreManager::manager().setBoostCounts(kBoostType3x, 0);
    UserStoreManager::manager().setBoostCounts(kBoostType5x, 2);

    EXPECT_TRUE(spellbook.doBoostActivate(kBoostType5x));
    // With no 3x token the call is refused, and the 5x boost stays active.
    EXPECT_FALSE(spellbook.doBoostActivate(kBoostType3x));
    spellbook.spendBoost(kBoostType5x);
    EXPECT_EQ(spellbook.fixBoostJustUsed(), 1);
    EXPECT_EQ(spellbook.getBoostScaleRate(), 5);
    // The last token is spent as its spin is decided, and the boost stays on until the spin has shown it.
    spellbook.spendBoost(kBoostType5x);
    EXPECT_EQ(UserStoreManager::manager().getBoostCounts(kBoostType5x), 0);
    EXPECT_EQ(spellbook.getBoostScaleRate(), 5);
    EXPECT_EQ(spellbook.fixBoostJustUsed(), 0);
    EXPECT_EQ(spellbook.getBoostScaleRate(), 1);
}
