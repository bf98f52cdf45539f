/*
 * Checks the coins, gems and experience that RewardManager gives for levels, spins and bonus
 * games. The amounts come from a base value, then from deals and boosts that scale it, so the
 * tests set up the player and the deals before they ask. The managers are singletons, reached by
 * the tests and the helper alike.
 */
#include <limits>

#include "app/CfgGameplay.h"
#include "economy/DealsManager.h"
#include "economy/GiftManager.h"
#include "slot/RewardManager.h"
#include "slot/SlotRig.h"

namespace {

class RewardManagerTest : public SlotRig {
protected:
    // Sets both a machine and a bonus game, so that one helper serves the deals of either kind.
    static void promote(DealActionStruct::kDealActionType type, double rate) {
        DealActionStruct action;
        action.id = "promotion";
        action.bnrUrl = "http://127.0.0.1/banner";
        action.bnrCrl = "banner.png";
        action.type = type;
        action.gpId = kGameplayQuenvath;
        action.bgId = kBonusGameNineCards;
        action.rate = rate;
        ASSERT_TRUE(DealsManager::manager().pushDealAction(action));
    }

    RewardManager& rewards = RewardManager::manager();
};

} // namespace

TEST_F(RewardManagerTest, ALevelUpPaysByLevelUnlessTheBackendSaysOtherwise) {
    PlexoraBasicGateway::gateway().setLevel(7);
    EXPECT_EQ(rewards.getLevelUpRewards(), UserCurrency{.coins = 875});
    rewards.setLevelUpRewards({.gems = 5}, 2);
    EXPECT_EQ(rewards.getLevelUpRewards(), UserCurrency{.gems = 5});
    // Drops the reward that was set, and the amount for level 7 comes back.
    rewards.resetManagerData();
    EXPECT_EQ(rewards.getLevelUpRewards().coins, 875);
}

TEST_F(RewardManagerTest, DealsScaleTheWinsAndExperienceOfTheirMachine) {
    promote(DealActionStruct::kDealActionGameplayBoostWins, 1.5);
    promote(DealActionStruct::kDealActionGameplayBoostExp, 2);
    spellbook.doBoostActivate(kBoostType3x);
    rewards.setGameplayStates(kGameplayQuenvath);
    // 15 coins times 2 from the deal and 3 from the boost. The symbol below is worth half as much
    // again, and its 22.5 must not be rounded before the factors: 22.5 * 6 = 135.
    EXPECT_EQ(rewards.experienceOnGameplayByCoins(15, kGameplayQuenvath), 90);
    EXPECT_EQ(rewards.experienceOnGameplayForSlotMachineSymbol(15, kGameplayQuenvath), 135);

    pay("111--", 5);
    open();
    EXPECT_EQ(spin("656561112356565").totalWin, 75);
    // This machine has no deal, so the same grid pays 50 instead of 50 * 1.5 = 75.
    rewards.setGameplayStates(kGameplayDrovask);
    EXPECT_EQ(spin("656561112356565").totalWin, 50);
}

TEST_F(RewardManagerTest, ABonusGameEarnsAShareOfTheLevelThatShrinksWithIt) {
    PlexoraBasicGateway& player = PlexoraBasicGateway::gateway();
    // With a level of 10,000 the result reads as a share: 49 is 0.49 percent. From level 50 on it
    // stays at 5.
    player.setExperienceForLevelCallback([](int) { return 10'000; });
    // Most shares lie a hair below their decimals.
    for (const auto& [level, experience] : {std::pair{9, 49}, {10, 44}, {15, 40}, {49, 10}, {50, 5}, {900, 5}}) {
        player.setLevel(level);
        EXPECT_EQ(rewards.experienceOnPlayBonusGame(1), experience) << "level " << level;
    }
    EXPECT_EQ(rewards.experienceOnPlayBonusGame(0), 1);
}

TEST_F(RewardManagerTest, EachBonusGameHasItsOwnBaseValue) {
    EXPECT_EQ(rewards.bonusgameGetBaseCoinsValue(kBonusGameWheelOfFortune), 75);
    EXPECT_EQ(rewards.bonusgameGetBaseCoinsValue(kBonusGameNineCards), 500);

    // Doubled by the deal this would be 4,000,000,000, more than an int holds, so the value stops
    // at the largest int.
    rewards.bonusgameSetBaseCoinsValue(kBonusGameNineCards, 2'000'000'000);
    promote(DealActionStruct::kDealActionBonusgameBoostWins, 2);
    rewards.setBonusGameStates(kBonusGameNineCards);
    EXPECT_EQ(rewards.bonusgameGetBaseCoinsValue(kBonusGameNineCards), std::numeric_limits<int>::max());
}

TEST_F(RewardManagerTest, APickPaysItsShareOfTheBaseValue) {
    const auto coins = [this](int pick, int items) {
        return rewards.bonusgameGetCoinsRewardInRound(kBonusGameVelmaro, pick, items).value;
    };
    // Two fifths of 500. A pick beyond the number of items counts as the last one, so 9 of 5 pays
    // the whole 500.
    EXPECT_EQ(coins(2, 5), 200);
    EXPECT_EQ(coins(9, 5), 500);

    // A pick of 0 draws one of the four shares at random; a hundred draws are enough to see them
    // all.
    std::set<std::int64_t> drawn;
    for (int count = 0; count < 100; ++count) drawn.insert(coins(0, 4));
    EXPECT_THAT(drawn, testing::ElementsAre(125, 250, 375, 500));
    EXPECT_EXIT(coins(1, 0), testing::ExitedWithCode(1), "");
}

TEST_F(RewardManagerTest, TheWheelsGiftMultipliesOnlyCoins) {
    GiftManager::manager().getConfigByType(GiftManager::kGiftWheel)->rw = 3;
    const int price = CfgGameplay::getBonusGamePlayPrice(kBonusGameWheelOfFortune);
    EXPECT_EQ(rewards.bonusgameGetWheelOfFortuneReward(0, false), UserCurrency{.coins = 1500});
    EXPECT_EQ(rewards.bonusgameGetWheelOfFortuneReward(0, true), UserCurrency{.coins = 4500});
    EXPECT_EQ(rewards.bonusgameGetWheelOfFortuneReward(24, false), UserCurrency{.coins = 750});
    // The gift's factor of 3 is not applied here, nor to the bonus points below.
    EXPECT_EQ(rewards.bonusgameGetWheelOfFortuneReward(7, true), UserCurrency{.gems = 3});
    EXPECT_EQ(rewards.bonusgameGetWheelOfFortuneReward(14, true), UserCurrency{.bonusPoints = price * 5 / 4});
}
