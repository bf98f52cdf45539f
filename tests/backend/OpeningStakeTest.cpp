/*
 * Checks the bet and line count chosen at machine launch against the player's coins.
 */
#include "backend/HelperLogic.h"
#include "core/UserStoreManager.h"
#include "slot/ModelLevel.h"
#include "support/HeadlessEngine.h"

TEST(OpeningStake, IsTheSecondHighestBetOrTheMostThePlayerCanPay) {
    const HeadlessEngine engine;
    ModelLevel model;
    for (const int bet : {1, 2, 3, 4}) model.betValue_add(bet);
    for (const int lines : {2, 4, 9}) model.linesCount_add(lines);

    // With 26 coins 3 x 9 = 27 is too dear, so 2 x 9 = 18 wins. With 17, 4 x 4 = 16 beats 1 x 9.
    // With 8, 2 x 4 ties with 4 x 2 and more lines win. One coin pays for nothing and gets the
    // smallest stake.
    const struct {
        int coins, bet, lines;
    } cases[] = {{1000, 3, 9}, {27, 3, 9}, {26, 2, 9}, {17, 4, 4}, {8, 2, 4}, {1, 1, 2}};
    for (const auto& [coins, bet, lines] : cases) {
        UserStoreManager::manager().setCoinsAmount(coins);
        HelperLogic::setBetAndLinesOnGameplayLaunch(&model);
        EXPECT_EQ(model.state_betValue.value, bet) << coins;
        EXPECT_EQ(model.state_linesCount, lines) << coins;
    }
}
