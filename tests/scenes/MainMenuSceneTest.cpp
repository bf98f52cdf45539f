#include <gtest/gtest.h>

#include "scenes/MainMenuScene.h"
#include "scenes/SceneManager.h"
#include "support/Game.h"
#include "widgets/GameIconsListNode.h"

namespace {

TEST(Lobby, ASwipeScrollsAndTheNextVisitStartsThere) {
    Game game{{.online = false}};
    const auto offset = [&] { return game.find<GameIconsListNode>()->getScrollOffsetPercents(); };
    game.swipe({1100, 450}, {500, 450});
    game.wait(3);
    ASSERT_TRUE(game.scene<MainMenuScene>());
    const float scrolled = offset();
    EXPECT_GT(scrolled, 0);

    SceneManager::manager().runSceneMainMenu();
    game.wait(1);
    EXPECT_EQ(offset(), scrolled);
}

TEST(Lobby, LeavingBeforeABoughtBonusGameOpensRefundsItsPrice) {
    Game game{{.bonusPoints = 500, .online = false}};
    game.tap("btn-bonus-games.png");
    game.wait(1);
    game.tap("bonusgameicons/wheel-of-fortune.png");
    EXPECT_LT(game.bonusPoints(), 500);

    game.tap("ui-topbar/btn-close.png");
    game.wait(4);
    EXPECT_EQ(game.bonusPoints(), 500);
    EXPECT_FALSE(game.shows("bonusgameicons/wheel-of-fortune.png"));
}

} // namespace
