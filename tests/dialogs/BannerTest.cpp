#include <gtest/gtest.h>

#include "backend/InAppNotificationsManager.h"
#include "backend/SyncManager.h"
#include "core/PlexoraBasicGateway.h"
#include "core/UserStoreManager.h"
#include "dialogs/InAppNotificationNode.h"
#include "support/MessageBox.h"
#include "support/Popups.h"

namespace {

constexpr float kSyncSeconds = 30;
constexpr const char* kButton = "ui-notification/button.png";

void announce(const std::string& title, const UserCurrency& rewards, bool isClosable) {
    InAppNotificationStruct notification;
    notification.title = title;
    notification.showCloseButton = isClosable;
    notification.setRewards(rewards);
    InAppNotificationsManager::manager().showNotification(notification, false);
}

TEST(Banner, ADoubleTapOnOneThatClosesSparesTheNextAndItsReward) {
    Game game{{.coins = 0}};
    announce("First", {.coins = 1}, true);
    announce("Second", {.coins = 500}, true);
    game.wait(1);
    const Vec2 onTitle = game.find("First")->toWorld({});
    game.tapAt(onTitle);
    game.tap(*game.findAll(kButton).back());
    game.wait(0.2);
    game.tapAt(onTitle);
    game.wait(1);
    EXPECT_FALSE(game.shows("First"));
    ASSERT_TRUE(game.shows("Second"));

    game.tap(kButton);
    game.wait(5);
    EXPECT_EQ(game.coins(), 500);
    EXPECT_FALSE(game.find<InAppNotificationNode>());
}

TEST(Banner, OneWithoutACloseMarkFollowsThePlayerAndPresentsWhatCannotFly) {
    Game game{{.coins = 0, .gems = 0, .bonusPoints = 0}};
    const int boosts = UserStoreManager::manager().getBoostCounts(kBoostType2x);
    announce("A present", {.coins = 500, .gems = 3, .bonusPoints = 7, .boosts2x = 2}, false);
    game.wait(1);
    game.tap("A present");
    game.openMachine(kGameplayQuenvath);

    game.tap(kButton);
    collectRewardScene(game);
    game.wait(5);
    EXPECT_EQ(game.coins(), 500);
    EXPECT_EQ(game.gems(), 3);
    EXPECT_EQ(game.bonusPoints(), 7);
    EXPECT_EQ(UserStoreManager::manager().getBoostCounts(kBoostType2x), boosts + 2);
    EXPECT_FALSE(game.find<InAppNotificationNode>());
}

TEST(Banner, OneThatCannotBeClosedGoesWithItsSceneAndLetsTheNextOneThrough) {
    Game game;
    announce("Nothing to do here", {}, false);
    announce("Next", {}, true);
    game.wait(1);
    game.tap("Nothing to do here");
    game.wait(1);
    EXPECT_TRUE(game.shows("Nothing to do here"));

    game.openMachine(kGameplayQuenvath);
    game.wait(1);
    EXPECT_FALSE(game.shows("Nothing to do here"));
    EXPECT_TRUE(game.shows("Next"));
}

TEST(Banner, ANewAchievementLeadsToItsBox) {
    Game game{{.level = 4}};
    game.wait(2);
    game.tap(kButton); // the backend's present for level 3
    PlexoraBasicGateway::gateway().setLevel(5);
    SyncManager::manager().syncStatesIfRequired(kSyncSeconds);
    game.waitFor("Achievement unlocked!", 2);
    game.wait(1);
    game.tap("OPEN");
    waitForPage(game);
    EXPECT_TRUE(game.shows("ACHIEVEMENTS"));
}

} // namespace
