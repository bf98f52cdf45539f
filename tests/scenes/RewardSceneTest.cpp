/*
 * Raises reward popups over a bare scene and checks that what they promise reaches the wallet
 * once, or twice after a Double, whichever way they are left. BareScene::open replaces the whole
 * stack, so it serves both as the ground for a popup and as a way to cut one short. A stack of one
 * scene afterwards shows that no popup was left behind. The rewarded video is tried in the same
 * way, with the host's answers scripted and its results gathered in a list.
 */
#include <gtest/gtest.h>

#include "app/Screens.h"
#include "core/UserStoreManager.h"
#include "platform/NimbrelGateway.h"
#include "slot/RewardManager.h"
#include "support/BareScene.h"
#include "support/PlayedHost.h"
#include "widgets/RewardParamsStruct.h"

namespace {

// How long the tests let a popup run before they tap its buttons.
constexpr double kUntilButtons = 3.5;

class Reward : public testing::Test {
protected:
    // The game member is built before this body runs, so the wallet that is emptied is that of the
    // launched game.
    Reward() { UserStoreManager::manager().setFundsByUserCurrency({}); }

    Game game{{.online = false}};
};

TEST_F(Reward, ABundleIsOnePopupForEachCurrency) {
    BareScene::open(game);
    SceneManager::manager().runSceneReward(UserCurrency{.coins = 1500, .gems = 3, .boosts5x = 2});
    // The popups come one after another in this order, coins, gems and boosts, and the next one
    // shows only after Collect on the one before.
    for (const char* sign : {"reward/char-c.png", "reward/char-d.png", "reward/char-p.png"}) {
        game.wait(kUntilButtons);
        EXPECT_TRUE(game.shows(sign)) << sign;
        game.tap("Collect");
    }
    EXPECT_EQ(Engine::director().scenes().size(), 1u);
    EXPECT_EQ(game.coins(), 1500);
    EXPECT_EQ(game.gems(), 3);
    EXPECT_EQ(UserStoreManager::manager().getGemPartsAmount(), 0);
    EXPECT_EQ(UserStoreManager::manager().getBoostCounts(kBoostType5x), 2);
}

TEST_F(Reward, DoubleThenCollectAtOncePaysTheCoinsTwice) {
    BareScene::open(game);
    UserStoreManager::manager().setGemsAmount(10);
    RewardManager::manager().setLevelUpRewards({.coins = 1000, .boosts2x = 1, .boosts3x = 1}, 4);
    SceneManager::manager().runSceneRewardLevelUp();
    game.wait(kUntilButtons);
    game.tap("Double");
    EXPECT_FALSE(game.shows("Double"));
    game.tap("Collect");

    // The Double costs as many gems as the second argument of setLevelUpRewards: 10 - 4 = 6 here,
    // and 2 in the test for level 2 below. The coins are read only after the scene is replaced,
    // since Collect follows at once. Of the two boosts only the 2x is paid, doubled, and the 3x
    // not at all.
    EXPECT_EQ(game.gems(), 6);
    BareScene::open(game);
    EXPECT_EQ(game.coins(), 2000);
    EXPECT_EQ(UserStoreManager::manager().getBoostCounts(kBoostType2x), 2);
    EXPECT_EQ(UserStoreManager::manager().getBoostCounts(kBoostType3x), 0);
}

// How the level-up popup goes after its Double: whichever way, it has paid twice what it pays alone.
struct AfterDouble {
    const char* name;
    std::function<void(Game&)> leave;
};

void PrintTo(const AfterDouble& way, std::ostream* out) {
    *out << way.name;
}

const AfterDouble kAfterDouble[] = {
    {"CollectOnceTheIconsHaveLanded",
     [](Game& game) {
         game.wait(kUntilButtons);
         game.tap("Collect");
     }},
    {"CollectAtOnce", [](Game& game) { game.tap("Collect"); }},
    {"BackKey", [](Game& game) { game.backKey(); }},
    {"AnotherScene", [](Game& game) { BareScene::open(game); }},
};

// Reward already derives from testing::Test, so the parameter comes through WithParamInterface;
// TestWithParam would bring in a second Test base.
class LevelUpDouble : public Reward, public testing::WithParamInterface<AfterDouble> {};

TEST_P(LevelUpDouble, PaysEveryPartThatItShowsTwice) {
    BareScene::open(game);
    UserStoreManager::manager().setGemsAmount(10);
    RewardManager::manager().setLevelUpRewards({.coins = 5000, .gems = 3, .bonusPoints = 5, .boosts5x = 1}, 2);
    SceneManager::manager().runSceneRewardLevelUp();
    game.wait(kUntilButtons);
    game.tap("Double");
    GetParam().leave(game);
    BareScene::open(game);

    EXPECT_EQ(game.coins(), 10'000);
    // Starts with 10, pays 2 for the Double and gets twice the 3 gems, which makes 14.
    EXPECT_EQ(game.gems(), 10 - 2 + 6);
    EXPECT_EQ(game.bonusPoints(), 10);
    EXPECT_EQ(UserStoreManager::manager().getBoostCounts(kBoostType5x), 2);
}

INSTANTIATE_TEST_SUITE_P(, LevelUpDouble, testing::ValuesIn(kAfterDouble),
                         [](const auto& info) { return info.param.name; });

TEST_F(Reward, ShownAndQueuedPopupsArePaidWhenTheStackIsReplaced) {
    BareScene::open(game);
    SceneManager::manager().runSceneReward(UserCurrency{.coins = 1500, .gems = 3, .bonusPoints = 7});
    // One step puts the first popup up while the others still wait, so that replacing the stack
    // meets both kinds.
    game.step();
    BareScene::open(game);
    EXPECT_EQ(Engine::director().scenes().size(), 1u);
    EXPECT_EQ(game.coins(), 1500);
    EXPECT_EQ(game.gems(), 3);
    EXPECT_EQ(game.bonusPoints(), 7);
}

TEST_F(Reward, OneWithNothingToShowLeavesByItself) {
    BareScene::open(game);
    SceneManager::manager().runSceneReward(UserCurrency{.cx = 5});
    game.wait(0.1);
    EXPECT_EQ(Engine::director().scenes().size(), 1u);
}

TEST_F(Reward, OneRaisedOnALightSceneWaitsForAFullOne) {
    BareScene::open(game);
    SceneManager::manager().runSceneDisconnect();
    // The disconnect scene is the light one. The reward must not go on top of it, hence the stack
    // of one, and shows once a full scene is running.
    Screens::current().runSceneReward({.coins = 900});
    game.wait(1);
    EXPECT_EQ(Engine::director().scenes().size(), 1u);

    BareScene::open(game);
    game.wait(kUntilButtons);
    game.tap("Collect");
    EXPECT_EQ(game.coins(), 900);
}

TEST(EarlyReward, OneRaisedOnTheLoaderSurvivesAnExit) {
    Game game{{.coins = 0, .online = false, .skipsLoader = false}};
    Screens::current().runSceneReward({.coins = 900});
    game.wait(1);
    // Nobody has collected the reward yet, so the 900 coins can only be paid on the way out.
    Engine::exit(0);
    EXPECT_EQ(game.coins(), 900);
}

TEST_F(Reward, TheCountdownCollectsUnlessTheDimmerIsTapped) {
    BareScene& scene = BareScene::open(game);
    int collected = 0;
    const auto count = [&](auto&&...) { return ++collected > 0; };
    const RewardParamsStruct popup{.type = kRewardTypeBigWin,
                                   .buttonCollect = {.visible = true, .callback = count, .value = 5}};
    scene.presentRewardNotification(popup);
    // With a value of 5 the collect comes between 6.9 and 7.1 seconds after the popup is raised.
    // The second popup is tapped outside its button, and ten seconds later the count is still 1.
    game.wait(6.9);
    EXPECT_EQ(collected, 0);
    game.wait(0.2);
    EXPECT_EQ(collected, 1);

    scene.presentRewardNotification(popup);
    game.tapAt({100, 300});
    game.wait(10);
    EXPECT_EQ(collected, 1);
}

class RewardedVideo : public Reward {
protected:
    void play() {
        BareScene::open(game);
        SceneManager::manager().runSceneRewardedVideoPlayer([this](bool success) { results.push_back(success); });
    }

    // Every call of the callback adds an entry, so comparing with a list of one checks the outcome
    // and also that it was reported only once.
    std::vector<bool> results;
};

TEST_F(RewardedVideo, OneThatCannotStartFailsOnce) {
    game.host->answer("rewardedVideoDoAction", "0");
    play();
    game.wait(1);
    EXPECT_EQ(results, std::vector{false});
    EXPECT_EQ(Engine::director().scenes().size(), 1u);
}

TEST_F(RewardedVideo, ClosingAWatchedVideoSucceedsOnceAndRemovesOnlyItself) {
    game.host->answer("rewardedVideoDoAction", "1");
    play();
    game.wait(5.5);
    NimbrelGateway::gateway().didCompleteRewardedVideo();
    game.tap("ui-topbar/btn-close.png");
    // The reward is raised right after the close, while the video may still be leaving. It must
    // still be there to be collected, and its Collect then leaves the bare scene alone.
    SceneManager::manager().runSceneReward(UserCurrency{.gems = 1});
    game.wait(kUntilButtons);

    EXPECT_EQ(results, std::vector{true});
    game.tap("Collect");
    EXPECT_EQ(Engine::director().scenes().size(), 1u);
}

} // namespace
