/*
 * Fills ModelLevel objects through the static functions of ModelBuilder and checks the symbols,
 * pool and rules that result. The order of calls matters, since a later registration can replace
 * or extend what an earlier one left in the same model.
 */
#include <gtest/gtest.h>

#include "app/GameplayUI.h"
#include "slot/ModelBuilder.h"
#include "slot/ModelLevel.h"

TEST(ModelBuilder, RegisteringASymbolAgainReplacesItAndAddsToThePool) {
    ModelLevel model;
    // The last number is how many copies go into the pool: three of '1', none of 'B', one of '2',
    // then two more of '1' give 111211. The parameters are replaced, but the earlier copies stay.
    ModelBuilder::logic_setSymbol(model, '1', "old", 5, 3);
    ModelBuilder::logic_setSymbol(model, 'B', "bonus", 3, 0);
    ModelBuilder::logic_setSymbol(model, '2', "two", 5, 1);
    ModelBuilder::logic_setSymbol(model, '1', "new", 4, 2);

    EXPECT_EQ(model.logic_symbolsPool, "111211");
    EXPECT_EQ(model.logic_symbolsParams.at('1').iconName, "new");
    EXPECT_EQ(model.logic_symbolsParams.at('1').maxCount, 4);
    EXPECT_EQ(model.logic_symbolsParams.at('B').iconName, "bonus");
}

TEST(ModelBuilder, TeaseCountIsOneShortOfTheEasiestRule) {
    const struct {
        std::vector<int> counts;
        // One less than the smallest count, except that a tease of 0 gives way to a later rule:
        // {3, 1} ends at 0, but {1, 3} goes from 0 to 2.
        int tease;
    } cases[] = {{{5, 4, 3}, 2}, {{3, 4, 5}, 2}, {{3, 1}, 0}, {{1, 3}, 2}};

    for (const auto& [counts, tease] : cases) {
        ModelLevel model;
        ModelBuilder::logic_setSymbolBasics(model, true, {});
        // The scatter's tease is kept apart, so 15 gives 14 whatever bonus rules follow.
        ModelBuilder::logic_setSpecialRule(model, 'S', 15, kSpecialWinActionFreeSpins, {}, 10, 1);
        for (int count : counts)
            ModelBuilder::logic_setSpecialRule(model, 'B', count, kSpecialWinActionBonusGame, {}, 1, 1);

        EXPECT_EQ(model.logic_bonusTeaseCount, tease) << testing::PrintToString(counts);
        EXPECT_EQ(model.logic_scatterTeaseCount, 14);
    }
}

TEST(ModelBuilder, SharedRulesFollowTheGridAndTheExperienceFlag) {
    const auto sharedRules = [](int columns, bool withExperience) {
        ModelLevel model;
        model.logic_slotColsCount = columns;
        ModelBuilder::logic_setSymbolBasics(model, withExperience, {});
        EXPECT_EQ(model.logic_symbolsPool, "");
        EXPECT_EQ(model.logic_symbolsParams.contains('E'), withExperience);
        EXPECT_EQ(model.logic_symbolIdExperience, withExperience ? 'E' : kNoSymbol);

        std::string rules;
        for (const auto& rule : model.logic_specialRules) rules += rule.symbolId + std::to_string(rule.count);
        return rules;
    };

    // Each rule is written as its symbol and count. Only the count of J follows the columns, 6
    // here and 3 below, and both E rules go when experience is off.
    EXPECT_EQ(sharedRules(6, true), "D1E2E1J6C1");
    EXPECT_EQ(sharedRules(3, false), "D1J3C1");
}

TEST(ModelBuilder, AnIdThatIsNoMachineLeavesTheModelEmpty) {
    for (kGameplayId id : {kGameplayOrvelle, kGameplayId{1000}, kGameplayId{1025}, kGameplayId{-1}}) {
        ModelLevel model;
        ModelBuilder::initModelStatesAndGameplayUI(id, model);

        EXPECT_EQ(model.logic_gameplayId, id);
        EXPECT_EQ(model.logic_slotColsCount, 0);
        EXPECT_TRUE(model.logic_specialRules.empty());
    }
}

TEST(ModelBuilderDeathTest, AnUndefinedIdOrASeventhColumnEndsTheProcess) {
    ModelLevel model;
    EXPECT_EXIT(ModelBuilder::initModelStatesAndGameplayUI(kGameplayUndefined, model), testing::ExitedWithCode(1), "");

    // The test above shows that this id alone returns normally, so the exit here comes from the
    // seventh column.
    model.logic_slotColsCount = 7;
    EXPECT_EXIT(ModelBuilder::initModelStatesAndGameplayUI(kGameplayOrvelle, model), testing::ExitedWithCode(1), "");
}
