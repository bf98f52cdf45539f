/*
 * Plays the daily reward board from its opening in the lobby to the payment, also with the backend
 * down or the scene gone in between. The fixture starts a game with popups on and nothing in the
 * purse, so each balance is exactly what the board paid. Tests move the game's clock by hand to
 * reach the time at which the board may return.
 */
#include <gtest/gtest.h>

#include "dialogs/DailyRewardsNode.h"
#include "economy/GiftManager.h"
#include "engine/headless/ManualClock.h"
#include "engine/headless/ScriptedHttp.h"
#include "scenes/DummyScene.h"
#include "scenes/SceneManager.h"
#include "support/Popups.h"

namespace {

constexpr const char* kToday = "ui-daily-rewards/processing.png";
constexpr std::int64_t kFirstReward = 5000;

class DailyBoard : public testing::Test {
protected:
    // Returns a reference to the manager's own config, so a test that assigns to it changes the
    // gift in the running game.
    static GiftConfig& gift() { return *GiftManager::manager().getConfigByType(GiftManager::kGiftDaily); }

    void waitForBoard() {
        game.waitFor(kToday);
        game.wait(1);
    }

    void waitUntilClosed() {
        game.waitUntil("the board to close", [] { return !DailyRewardsNode::isShowingNow(); });
    }

    Game game{{.coins = 0, .gems = 0, .showsPopups = true}};
};

TEST_F(DailyBoard, OpensInTheLobbyAndPaysTodayOnce) {
    waitForBoard();
    game.tap(kToday);
    game.tap(kToday);
    collectRewardScene(game);
    waitUntilClosed();
    EXPECT_EQ(game.coins(), kFirstReward);
    EXPECT_EQ(game.calls("a.gift.collect").size(), 1u);

    // As long as it takes an uncollected board to return, so the refusal below comes from the
    // reward having been collected.
    game.clock->advance(180);
    EXPECT_FALSE(DailyRewardsNode::show(game.scene<DummyScene>(), {}));
}

TEST_F(DailyBoard, ANegativeDayStillHasACell) {
    gift().ct = -19;
    waitForBoard();
    EXPECT_EQ(game.findAll("done.png").size(), 2u);
    game.tap(kToday);
    collectRewardScene(game);
    EXPECT_EQ(game.gems(), 3);
}

TEST_F(DailyBoard, WithTheBackendDownItCanBeLeftAndComesBackAfterThreeMinutes) {
    waitForBoard();
    // Kept so that the gift can be put back as it was before the failed attempt, and the board has
    // something to offer again.
    const GiftConfig armed = gift();
    game.setOnline(false);
    game.tap(kToday);
    game.wait(1);
    game.tap("OK");
    waitUntilClosed();
    EXPECT_EQ(game.coins(), 0);

    gift() = armed;
    int closings = 0;
    const auto show = [&] { return DailyRewardsNode::show(game.scene<DummyScene>(), [&] { ++closings; }); };
    // 170 seconds are still too few; the next 10 make it 180, the full three minutes.
    game.clock->advance(170);
    EXPECT_FALSE(show());
    game.clock->advance(10);
    EXPECT_TRUE(show());

    waitForBoard();
    game.setOnline(true);
    game.tap(kToday);
    collectRewardScene(game);
    waitUntilClosed();
    // The refused `show` was given the same callback and must not have called it.
    EXPECT_EQ(closings, 1);
}

TEST_F(DailyBoard, ARewardIsPaidWhenTheSceneGoesBeforeItIsPresented) {
    waitForBoard();
    game.tap(kToday);
    game.waitFor("done.png");
    SceneManager::manager().runSceneMainMenu();
    game.wait(1);
    EXPECT_EQ(game.coins(), kFirstReward);
}

TEST_F(DailyBoard, ARewardIsPaidWhenTheSceneGoesBeforeTheReply) {
    waitForBoard();
    // With the responder taken out the tap gets no reply. It is put back only after the scene has
    // changed, so the answer arrives when the board is gone.
    const auto responder = std::exchange(game.http->responder, {});
    game.tap(kToday);
    SceneManager::manager().runSceneMainMenu();
    game.wait(1);
    game.http->responder = responder;
    collectRewardScene(game);
    EXPECT_EQ(game.coins(), kFirstReward);
}

} // namespace
