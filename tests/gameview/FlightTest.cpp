#include "core/PlexoraBasicGateway.h"
#include "gameview/HelperFlyBonusPoints.h"
#include "gameview/HelperFlyCoins.h"
#include "gameview/HelperFlyExperience.h"
#include "gameview/HelperFlyGems.h"
#include "gameview/HelperFlyObjects.h"
#include "scenes/Stage.h"
#include "slot/RewardManager.h"

namespace {

constexpr Rect kSpot{{400, 300}, {100, 100}};

class Flight : public Stage {
protected:
    static void flyAll(BareScene& scene, int amount) {
        scene.helperFlyCoins()->fly(amount, kSpot, HelperFlyCoins::kAreaTopBar);
        scene.helperFlyGems()->fly(amount, 0, kSpot, HelperFlyGems::kAreaTopBar);
        scene.helperFlyBonusPoints()->fly(amount, kSpot, HelperFlyBonusPoints::kAreaTopBar);
    }

    static void expectEachBalance(int amount) {
        EXPECT_EQ(wallet().getCoinsAmount().value, amount);
        EXPECT_EQ(wallet().getGemsAmount(), amount);
        EXPECT_EQ(wallet().getBonusPointsAmount(), amount);
    }
};

TEST_F(Flight, AGainCountsOnLandingAndALossAtOnce) {
    BareScene& scene = openBareScene();
    flyAll(scene, 120);
    expectEachBalance(0);
    engine.wait(2);
    expectEachBalance(120);

    flyAll(scene, -20);
    scene.helperFlyGems()->fly(0, -7, kSpot, kSpot);
    expectEachBalance(100);
    engine.wait(2);
    expectEachBalance(100);
    EXPECT_EQ(wallet().getGemPartsAmount(), 0);
}

TEST_F(Flight, IsPaidOnceWheneverItsSceneGoes) {
    int flown = 0;
    for (double seconds = 0; seconds < 2; seconds += 0.1) {
        flyAll(openBareScene(), 5);
        flown += 5;
        engine.wait(seconds);
    }
    flyAll(openBareScene(), 5);
    Engine::exit(0);
    expectEachBalance(flown + 5);
}

TEST_F(Flight, AGemOrALevelCompletedByASettleIsPaidWithoutAScene) {
    BareScene& scene = openBareScene();
    PlexoraBasicGateway& levels = PlexoraBasicGateway::gateway();
    RewardManager::manager().setLevelUpRewards({.coins = 777}, 0);
    scene.helperFlyGems()->fly(0, wallet().getGemPartsLimit() + 2, kSpot, kSpot);
    scene.helperFlyExperience()->fly(levels.getLimitExperienceForLevel(1), kSpot, kSpot);

    openBareScene();
    EXPECT_EQ(stackDepth(), 1u);
    EXPECT_EQ(levels.getLevel(), 2);
    EXPECT_EQ(wallet().getCoinsAmount().value, 777);
    EXPECT_EQ(wallet().getGemsAmount(), 1);
    EXPECT_EQ(wallet().getGemPartsAmount(), 2);
}

TEST(FlightSize, GrowsWithTheAmount) {
    const HeadlessEngine engine;
    const std::pair<std::int64_t, int> cases[] = {{-500, 3},  {2, 3},       {3, 4},         {1000, 9},
                                                  {1001, 10}, {50'000, 14}, {1LL << 40, 15}};
    for (const auto& [amount, coins] : cases) {
        EXPECT_EQ(HelperFlyObjects::getFlyObjectsCountsByCoinsAmount(amount), coins) << amount;
    }
}

} // namespace
