/*
 * Fills the DealsManager with banners, then taps or swipes the carousel in the lobby and checks
 * which scene or link opens. Each test calls show first, since it replaces the list of banners and
 * gives the carousel time to take them up. The helpers tap and swipe wait half a second, so the
 * result can be checked right after them.
 */
#include <gtest/gtest.h>

#include "core/UserStoreManager.h"
#include "core/WritableFile.h"
#include "economy/DealsManager.h"
#include "minigames/DoubleGameScene.h"
#include "scenes/GameplayScene.h"
#include "scenes/MainMenuScene.h"
#include "scenes/SceneManager.h"
#include "support/Game.h"
#include "support/PlayedHost.h"
#include "widgets/DealActionsCarouselNode.h"

namespace {

// The lobby's side tile, with banners of the test's own.
class Carousel : public testing::Test {
protected:
    // Works on copies, so a caller's banner can be changed and shown again. A failed ASSERT_TRUE
    // leaves only this helper, not the test that called it.
    void show(std::vector<DealActionStruct> actions) {
        DealsManager::manager().resetDealActions();
        for (DealActionStruct& action : actions) {
            action.bnrUrl = "https://example.com/banner.png";
            action.bnrCrl = WritableFile::pathOf("banner.png");
            ASSERT_TRUE(DealsManager::manager().pushDealAction(action));
        }
        game.wait(0.6);
    }

    void tap() {
        game.tap("ui-deal-actions/border.png");
        game.wait(0.5);
    }

    void swipe(float dx) {
        const Vec2 middle = game.find<DealActionsCarouselNode>()->toWorld({});
        game.swipe(middle, middle + Vec2{dx, 0});
        game.wait(0.5);
    }

    Game game{{.coins = 5000, .online = false}};
};

TEST_F(Carousel, TurnsBySwipeOrByItselfAndATapRunsTheBannerShown) {
    std::vector<DealActionStruct> links(3);
    for (int i = 0; i < 3; ++i) {
        links[i].type = DealActionStruct::kDealActionOpenUrl;
        links[i].url = "https://example.com/" + std::to_string(i);
        links[i].time = i == 0 ? 5 : 0;
    }
    std::string opened;
    game.host->methods["openURL"] = [&](const auto& arguments) {
        // The last character of the address is the banner's index, so the string lists the banners
        // in the order they were opened.
        opened += arguments.at(0).back();
        return std::nullopt;
    };
    show(links);

    // A swipe to the right goes back, from banner 0 round to 2, and the one to the left returns to
    // 0. During the wait the carousel moves on to 1, which is still shown when the lobby is opened
    // anew: "201".
    swipe(80);
    tap();
    swipe(-80);
    tap();
    game.wait(15);
    SceneManager::manager().runSceneMainMenu();
    game.wait(1);
    tap();
    EXPECT_EQ(opened, "201");
}

TEST_F(Carousel, AMachinesBannerOpensOnlyAnOpenMachine) {
    DealActionStruct banner;
    banner.type = DealActionStruct::kDealActionGameplayBoostWins;
    banner.rate = 2;
    // The closed machine comes first, because a tap that opens one leaves the lobby and its
    // carousel.
    for (const auto& [machine, opens] : {std::pair{kGameplayTarquell, false}, std::pair{kGameplayVelmaro, true}}) {
        banner.gpId = machine;
        show({banner});
        tap();
        EXPECT_EQ(game.scene<GameplayScene>() != nullptr, opens) << machine;
    }
}

TEST_F(Carousel, TheCardGuessNeedsItsStakeAndAUseLeftAtTheTap) {
    DealActionStruct banner;
    banner.type = DealActionStruct::kDealActionDoubleGame;
    banner.amt = 5000;
    banner.limit = 1;
    show({banner});
    const auto opensWith = [&](int coins) {
        // Set after the banner is already on show, so the balance has to be checked at the tap.
        UserStoreManager::manager().setCoinsAmount(coins);
        tap();
        return game.scene<DoubleGameScene>() != nullptr;
    };

    EXPECT_FALSE(opensWith(4999));
    ASSERT_TRUE(opensWith(5000));
    game.waitForScene<DoubleGameScene>().close();
    game.waitForScene<MainMenuScene>();
    // The same 5000 was enough before; now the single use that limit allows is spent.
    EXPECT_FALSE(opensWith(5000));
}

TEST_F(Carousel, ACardGuessWithoutAStakeIsNotOffered) {
    DealActionStruct cardGuess;
    cardGuess.type = DealActionStruct::kDealActionDoubleGame;
    DealActionStruct info;
    info.time = 1000;
    for (const int stake : {-5000, 0}) {
        cardGuess.amt = stake;
        show({cardGuess, info});
        tap();
        EXPECT_FALSE(game.scene<DoubleGameScene>()) << stake;
        // Paying a stake of -5000 would raise the balance to 10000, so the coins are checked as
        // well as the scene.
        EXPECT_EQ(game.coins(), 5000) << stake;
    }
}

} // namespace
