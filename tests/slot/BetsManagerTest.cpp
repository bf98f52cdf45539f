/*
 * Checks that the largest bet rises with the player's level through the same ladder of values that
 * a standard model offers.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "slot/BetsManager.h"
#include "slot/ModelLevel.h"

TEST(BetsManager, TheCapClimbsTheLadderWithTheLevel) {
    const BetsManager& bets = BetsManager::manager();
    const std::pair<int, int> caps[] = {{-3, 20}, {1, 20},  {2, 50},           {4, 150},          {5, 200},
                                        {6, 200}, {7, 250}, {1999, 7'500'000}, {9999, 10'000'000}};
    for (const auto& [level, cap] : caps) EXPECT_EQ(bets.getBetMaxValue(level), cap) << "level " << level;

    ModelLevel model;
    bets.buildBetsListForModel_standard(model);
    std::vector<UserMoney> reached;
    for (int level = 1; level <= 2000; ++level) reached.push_back(bets.getBetMaxValue(level));
    reached.erase(std::unique(reached.begin(), reached.end()), reached.end());
    // Level 1 already allows 20, the eighth value of the ladder, so the comparison skips the seven
    // below it. Levels that share a cap, such as 5 and 6, count once.
    EXPECT_EQ(reached, std::vector(model.logic_betValues.begin() + 7, model.logic_betValues.end()));

    EXPECT_EQ(bets.getMedianTotalBet(1), 1000);
    EXPECT_EQ(bets.getMedianTotalBet_forRewardsCounts(1), 10'000);
}
