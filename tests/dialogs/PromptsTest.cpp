/*
 * Plays a headless game through two promotions: the prompt that asks for a rating, and the mini
 * banner that advertises another app while a machine is open. The tests act by taps and short
 * waits, move a manual clock for delays of days, and read the host's notices to see which page was
 * opened.
 */
#include <gtest/gtest.h>

#include "app/AppConfig.h"
#include "core/Localize.h"
#include "dialogs/InAppMiniBannerNode.h"
#include "dialogs/RatePromptNode.h"
#include "economy/TreasureSlotsManager.h"
#include "engine/headless/ManualClock.h"
#include "support/Game.h"
#include "support/PlayedHost.h"

namespace {

constexpr double kDay = 86400;

// Offline, nothing else opens in the lobby.
class RatePrompt : public testing::Test {
protected:
    // Events add up over a test, since each call goes on with the same game. A prompt left open by
    // an earlier call would also give true.
    bool opensAfterEvents(int count) {
        for (int event = 0; event < count; ++event) game.spendInBackground(1);
        game.wait(1.5);
        return game.find<RatePromptNode>() != nullptr;
    }

    void answer(const char* button) {
        game.tap(button);
        game.wait(1);
    }

    Game game{{.online = false, .showsPopups = true}};
};

TEST_F(RatePrompt, ComesAtTheFifteenthEventAndNeverAgainAfterAYes) {
    EXPECT_FALSE(opensAfterEvents(13)); // the launch was the first
    // The launch and 13 events make 14, so this single one is the fifteenth.
    ASSERT_TRUE(opensAfterEvents(1));
    answer("button-like.png");
    ASSERT_EQ(game.host->notices.size(), 1u);
    EXPECT_TRUE(game.host->notices[0].ends_with(AppConfig::kFreeClubPackage));

    // Ten times the delay that follows a no, so a prompt here would mean that the yes was
    // forgotten.
    game.clock->advance(30 * kDay);
    EXPECT_FALSE(opensAfterEvents(1));
}

TEST_F(RatePrompt, ANoOffersFeedbackAndAsksAgainAfterThreeDays) {
    ASSERT_TRUE(opensAfterEvents(14));
    answer("button-not-like.png");
    EXPECT_TRUE(game.shows("feedback.png"));
    // The feedback question reuses the pictures of the rating buttons, so this tap answers the
    // second question.
    answer("button-like.png");
    ASSERT_EQ(game.host->notices.size(), 1u);
    EXPECT_NE(game.host->notices[0].find(":rate&"), std::string::npos);

    // One minute short of three days must still refuse. The event spent on this check does not
    // restart the delay, as 60 more seconds are enough.
    game.clock->advance(3 * kDay - 60);
    EXPECT_FALSE(opensAfterEvents(1));
    game.clock->advance(60);
    ASSERT_TRUE(opensAfterEvents(1));
    answer("button-not-like.png");
    answer("button-not-like.png");
    EXPECT_FALSE(game.find<RatePromptNode>());
}

TEST_F(RatePrompt, ASecondOneTakesThePlaceOfAnIgnoredOne) {
    ASSERT_TRUE(opensAfterEvents(14));
    game.clock->advance(3 * kDay);
    ASSERT_TRUE(opensAfterEvents(1));
    answer("button-like.png");
    // One answer must leave no prompt at all. If the second were stacked on the first, the ignored
    // one would still be found.
    EXPECT_FALSE(game.find<RatePromptNode>());
}

TEST(MiniBanner, WaitsForAnAppOpensItsPageOnceAndLeavesWithTheList) {
    Game game{{.package = "com.tarvol.quenvath", .online = false}};
    const std::string text = Localize::getAppName(kGameplayZindelo) + "\nplay now";
    game.openMachine(kGameplayQuenvath);
    game.wait(2);
    const auto* banner = game.find<InAppMiniBannerNode>();
    ASSERT_TRUE(banner);
    // The banner node exists from the start, but with no app in the visible list there is nothing
    // to open.
    EXPECT_FALSE(banner->isBannerClickable());

    TreasureSlotsManager::manager().setAsVisible(kGameplayZindelo);
    game.wait(2.5);
    game.tap(text);
    // The second tap must not open the page again, hence the single notice below.
    game.tap(text);
    ASSERT_EQ(game.host->notices.size(), 1u);
    EXPECT_TRUE(game.host->notices[0].ends_with(AppConfig::cfg().getMarketApplicationId(kGameplayZindelo)));

    game.wait(2);
    EXPECT_EQ(game.findAll(text).size(), 1u);
    TreasureSlotsManager::manager().resetVisibles();
    // Clearing the list does not remove the text at once. The banner first stops being clickable,
    // and a tap while the text is still there must open nothing.
    game.waitUntil(
        "the next turn", [&] { return !banner->isBannerClickable(); }, 30);
    game.tap(text);
    EXPECT_EQ(game.host->notices.size(), 1u);
    game.wait(3);
    EXPECT_FALSE(game.shows(text));
}

} // namespace
