#include "app/Screens.h"
#include "platform/NimbrelGateway.h"
#include "scenes/Stage.h"
#include "slot/RewardManager.h"
#include "widgets/RewardParamsStruct.h"

namespace {

constexpr double kUntilButtons = 3.5;

using Reward = Stage;

TEST_F(Reward, ABundleIsOnePopupForEachCurrency) {
    openBareScene();
    scenes().runSceneReward(UserCurrency{.coins = 1500, .gems = 3, .boosts5x = 2});
    for (const char* sign : {"reward/char-c.png", "reward/char-d.png", "reward/char-p.png"}) {
        engine.wait(kUntilButtons);
        EXPECT_TRUE(find(sign)) << sign;
        tap("Collect");
    }
    EXPECT_EQ(stackDepth(), 1u);
    EXPECT_EQ(wallet().getCoinsAmount().value, 1500);
    EXPECT_EQ(wallet().getGemsAmount(), 3);
    EXPECT_EQ(wallet().getGemPartsAmount(), 0);
    EXPECT_EQ(wallet().getBoostCounts(kBoostType5x), 2);
}

TEST_F(Reward, DoubleThenCollectAtOncePaysTheCoinsTwice) {
    openBareScene();
    wallet().setGemsAmount(10);
    RewardManager::manager().setLevelUpRewards({.coins = 1000, .boosts2x = 1, .boosts3x = 1}, 4);
    scenes().runSceneRewardLevelUp();
    engine.wait(kUntilButtons);
    tap("Double");
    EXPECT_FALSE(find("Double"));
    tap("Collect");

    EXPECT_EQ(wallet().getGemsAmount(), 6);
    openBareScene();
    EXPECT_EQ(wallet().getCoinsAmount().value, 2000);
    EXPECT_EQ(wallet().getBoostCounts(kBoostType2x), 1);
    EXPECT_EQ(wallet().getBoostCounts(kBoostType3x), 0);
}

TEST_F(Reward, ShownAndQueuedPopupsArePaidWhenTheStackIsReplaced) {
    openBareScene();
    scenes().runSceneReward(UserCurrency{.coins = 1500, .gems = 3, .bonusPoints = 7});
    engine.step();
    openBareScene();
    EXPECT_EQ(stackDepth(), 1u);
    EXPECT_EQ(wallet().getCoinsAmount().value, 1500);
    EXPECT_EQ(wallet().getGemsAmount(), 3);
    EXPECT_EQ(wallet().getBonusPointsAmount(), 7);
}

TEST_F(Reward, OneWithNothingToShowLeavesByItself) {
    openBareScene();
    scenes().runSceneReward(UserCurrency{.cx = 5});
    engine.wait(0.1);
    EXPECT_EQ(stackDepth(), 1u);
}

TEST_F(Reward, OneRaisedOnALightSceneWaitsForAFullOne) {
    openBareScene();
    scenes().runSceneDisconnect();
    Screens::current().runSceneReward({.coins = 900});
    engine.wait(1);
    EXPECT_EQ(stackDepth(), 1u);

    openBareScene();
    engine.wait(kUntilButtons);
    tap("Collect");
    EXPECT_EQ(wallet().getCoinsAmount().value, 900);
}

TEST_F(Reward, OneRaisedOnTheLoaderSurvivesAnExit) {
    Screens::current().runSceneReward({.coins = 900});
    engine.wait(1);
    Engine::exit(0);
    EXPECT_EQ(wallet().getCoinsAmount().value, 900);
}

TEST_F(Reward, TheCountdownCollectsUnlessTheDimmerIsTapped) {
    BareScene& scene = openBareScene();
    int collected = 0;
    const auto count = [&](auto&&...) { return ++collected > 0; };
    const RewardParamsStruct popup{.type = kRewardTypeBigWin,
                                   .buttonCollect = {.visible = true, .callback = count, .value = 5}};
    scene.presentRewardNotification(popup);
    engine.wait(6.9);
    EXPECT_EQ(collected, 0);
    engine.wait(0.2);
    EXPECT_EQ(collected, 1);

    scene.presentRewardNotification(popup);
    engine.tap({100, 300});
    engine.wait(10);
    EXPECT_EQ(collected, 1);
}

class RewardedVideo : public Stage {
protected:
    void play() {
        openBareScene();
        scenes().runSceneRewardedVideoPlayer([this](bool success) { results.push_back(success); });
    }

    std::vector<bool> results;
};

TEST_F(RewardedVideo, OneThatCannotStartFailsOnce) {
    play();
    engine.wait(1);
    EXPECT_EQ(results, std::vector{false});
    EXPECT_EQ(stackDepth(), 1u);
}

TEST_F(RewardedVideo, ClosingAWatchedVideoSucceedsOnceAndRemovesOnlyItself) {
    engine.host->answer("rewardedVideoDoAction", "1");
    play();
    engine.wait(5.5);
    NimbrelGateway::gateway().didCompleteRewardedVideo();
    const Node* button = find("ui-topbar/btn-close.png");
    ASSERT_TRUE(button);
    engine.tap(button->toWorld(button->center()));
    scenes().runSceneReward(UserCurrency{.gems = 1});
    engine.wait(kUntilButtons);

    EXPECT_EQ(results, std::vector{true});
    tap("Collect");
    EXPECT_EQ(stackDepth(), 1u);
}

} // namespace
