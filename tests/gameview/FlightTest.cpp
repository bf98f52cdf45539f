/*
 * Flies coins, gems, bonus points and experience across a bare scene and compares the stored
 * balances before and after landing. The fixture's offline game starts with empty balances, so a
 * balance equals what was flown. The later flights are interrupted by a new scene or by the
 * engine's exit, and must still be paid exactly once.
 */
#include <gtest/gtest.h>

#include "core/PlexoraBasicGateway.h"
#include "core/UserStoreManager.h"
#include "gameview/HelperFlyBonusPoints.h"
#include "gameview/HelperFlyCoins.h"
#include "gameview/HelperFlyExperience.h"
#include "gameview/HelperFlyGems.h"
#include "gameview/HelperFlyObjects.h"
#include "slot/RewardManager.h"
#include "support/BareScene.h"
#include "support/HeadlessEngine.h"

namespace {

constexpr Rect kSpot{{400, 300}, {100, 100}};

class Flight : public testing::Test {
protected:
    static void flyAll(BareScene& scene, int amount) {
        scene.helperFlyCoins()->fly(amount, kSpot, HelperFlyCoins::kAreaTopBar);
        scene.helperFlyGems()->fly(amount, 0, kSpot, HelperFlyGems::kAreaTopBar);
        scene.helperFlyBonusPoints()->fly(amount, kSpot, HelperFlyBonusPoints::kAreaTopBar);
    }

    void expectEachBalance(int amount) const {
        EXPECT_EQ(game.coins(), amount);
        EXPECT_EQ(game.gems(), amount);
        EXPECT_EQ(game.bonusPoints(), amount);
    }

    Game game{{.coins = 0, .gems = 0, .bonusPoints = 0, .online = false}};
};

TEST_F(Flight, AGainCountsOnLandingAndALossAtOnce) {
    BareScene& scene = BareScene::open(game);
    flyAll(scene, 120);
    expectEachBalance(0);
    game.wait(2);
    expectEachBalance(120);

    flyAll(scene, -20);
    // Takes seven gem parts and no whole gem: the parts must end at 0 and the gems at 100, so no
    // gem is broken to cover the loss.
    scene.helperFlyGems()->fly(0, -7, kSpot, kSpot);
    expectEachBalance(100);
    game.wait(2);
    expectEachBalance(100);
    EXPECT_EQ(UserStoreManager::manager().getGemPartsAmount(), 0);
}

TEST_F(Flight, IsPaidOnceWheneverItsSceneGoes) {
    int flown = 0;
    // Each round waits 0.1 s longer before the next scene replaces this one, so flights are cut
    // off at many points up to landing. A flight paid twice or lost shifts the sum from flown.
    for (double seconds = 0; seconds < 2; seconds += 0.1) {
        flyAll(BareScene::open(game), 5);
        flown += 5;
        game.wait(seconds);
    }
    flyAll(BareScene::open(game), 5);
    Engine::exit(0);
    expectEachBalance(flown + 5);
}

TEST_F(Flight, AGemOrALevelCompletedByASettleIsPaidWithoutAScene) {
    BareScene& scene = BareScene::open(game);
    PlexoraBasicGateway& levels = PlexoraBasicGateway::gateway();
    RewardManager::manager().setLevelUpRewards({.coins = 777}, 0);
    // Two parts over the limit must become one gem with two parts left. No time passes before the
    // next scene opens, so the payment can't come from landing.
    scene.helperFlyGems()->fly(0, UserStoreManager::manager().getGemPartsLimit() + 2, kSpot, kSpot);
    scene.helperFlyExperience()->fly(levels.getLimitExperienceForLevel(1), kSpot, kSpot);

    BareScene::open(game);
    EXPECT_EQ(Engine::director().scenes().size(), 1u);
    EXPECT_EQ(levels.getLevel(), 2);
    EXPECT_EQ(game.coins(), 777);
    EXPECT_EQ(game.gems(), 1);
    EXPECT_EQ(UserStoreManager::manager().getGemPartsAmount(), 2);
}

TEST(FlightSize, GrowsWithTheAmount) {
    const HeadlessEngine engine;
    // 1000 and 1001 lie on either side of a step. The low 32 bits of 1 << 40 are zero, so an
    // amount cut to an int would give too few coins.
    const std::pair<std::int64_t, int> cases[] = {{-500, 3},  {2, 3},       {3, 4},         {1000, 9},
                                                  {1001, 10}, {50'000, 14}, {1LL << 40, 15}};
    for (const auto& [amount, coins] : cases) {
        EXPECT_EQ(HelperFlyObjects::getFlyObjectsCountsByCoinsAmount(amount), coins) << amount;
    }
}

} // namespace
