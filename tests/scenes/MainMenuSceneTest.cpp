/*
 * Plays the lobby as a player would, by taps, swipes, the back key and alert buttons, and checks
 * what is shown, what the wallet holds and what was sent to the backend. Every test builds its own
 * Game and moves its time on with wait or a waiting check; the managers are reached through their
 * singletons, so a test may change the level or the wallet behind the scene's back. Such a change
 * is usually followed by running the main menu again. Backend answers can be held back with
 * withhold, to leave a scene while a request is still open.
 */
#include <gtest/gtest.h>

#include "app/CfgGameplay.h"
#include "core/PlexoraBasicGateway.h"
#include "core/UserStoreManager.h"
#include "desktop/Overlay.h"
#include "dialogs/UnlockBoxNode.h"
#include "economy/TreasureSlotsManager.h"
#include "engine/ClipNode.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/headless/MemoryStore.h"
#include "engine/headless/ScriptedHttp.h"
#include "gameview/BottomBarNode.h"
#include "gameview/TopBarNode.h"
#include "minigames/BonusGameWheelOfFortuneNode.h"
#include "scenes/GameplayScene.h"
#include "scenes/MainMenuScene.h"
#include "scenes/RewardLevelUpScene.h"
#include "scenes/RewardScene.h"
#include "scenes/SceneManager.h"
#include "support/BonusPlayer.h"
#include "support/Game.h"
#include "support/PlayedHost.h"
#include "support/Popups.h"
#include "support/Wallet.h"
#include "widgets/GameIconNode.h"
#include "widgets/GameIconsListNode.h"

namespace {

// Depth first, the first below `node` that passes.
const Node* findBelow(const Node& node, const std::function<bool(const Node&)>& passes) {
    for (const Ref<Node>& child : node.children()) {
        // A child is tested before its own descendants, and the node that the search starts from
        // is not tested at all. The result is borrowed from the tree, so it is good only as long
        // as the tree keeps that child.
        if (passes(*child)) return child.get();
        if (const Node* found = findBelow(*child, passes)) return found;
    }
    return nullptr;
}

// Requests for the action stay on their way until it is called again with none.
void withhold(Game& game, const std::string& action) {
    game.http->responder = [&game, action](const HttpRequest& request) -> std::optional<HttpResponse> {
        // The closing '&' makes the whole name match, so that "a.gift.collect" would not hold back
        // a longer name that begins the same way. An empty action looks for "action=&", which no
        // named action contains, and so everything goes on to askBackend.
        if (request.url.find("action=" + action + '&') != std::string::npos) return std::nullopt;
        return game.askBackend(request);
    };
}

void expectWheelOfFortune(Game& game) {
    game.waitUntil(
        "the wheel of fortune", [&] { return game.find<BonusGameWheelOfFortuneNode>(); }, 10);
}

TEST(Lobby, AnOpenMachineStartsAndALockedOneOffersItsUnlock) {
    Game game;
    game.wait(2);
    game.tap(GameIconNode::getGameplayIconSpriteName(kGameplayTarquell));
    ASSERT_TRUE(game.eventually(UnlockBoxNode::isShowingNow, 2));
    // The box has to be gone before the next tap, which is meant for a machine's icon in the lobby
    // below it.
    game.find<UnlockBoxNode>()->dismiss();
    game.wait(1);

    game.tap(GameIconNode::getGameplayIconSpriteName(kGameplayVelmaro));
    game.waitForScene<GameplayScene>();
}

TEST(Lobby, ThePicturesInViewAreFetchedFirst) {
    Game game;
    game.wait(3);
    // Whatever still carries the marker after three seconds must lie to the right of the frame; a
    // marker inside it would mean that a picture in view was left waiting.
    for (const Node* marker : game.findAll("processing-marker.png")) {
        const Vec2 place = marker->toWorld({});
        EXPECT_GT(place.x, GameSetup{}.frame.width) << "at height " << place.y;
    }
}

TEST(Lobby, TheSocialButtonsComeWithTheSecondLevelAndAreDimOffline) {
    Game game{{.online = false}};
    EXPECT_FALSE(game.shows("btn-leaderboards.png") || game.shows("btn-collections.png") ||
                 game.shows("btn-quests.png"));
    EXPECT_EQ(game.find("btn-gifts.png")->opacity(), 100);

    // The menu is run again after the level is set, so that the lobby is built for level 2. The
    // game goes online only after that, and the buttons must then brighten by themselves, without
    // another visit.
    PlexoraBasicGateway::gateway().setLevel(2);
    SceneManager::manager().runSceneMainMenu();
    game.setOnline(true);
    for (const char* name : {"btn-leaderboards.png", "btn-collections.png", "btn-quests.png"}) {
        const Node& button = game.waitFor(name);
        EXPECT_TRUE(game.eventually([&] { return button.opacity() == 255; })) << name;
    }
}

TEST(Lobby, ASwipeScrollsAndTheNextVisitStartsThere) {
    Game game{{.online = false}};
    // Looks the list up at each call, because running the main menu again replaces the scene, and
    // a pointer kept from the first visit would be stale.
    const auto offset = [&] { return game.find<GameIconsListNode>()->getScrollOffsetPercents(); };
    game.swipe({1100, 450}, {500, 450});
    game.wait(3);
    // A swipe taken for a tap on an icon would have left the lobby, and the offset read next would
    // mean nothing.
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
    // The price is taken by the tap itself, before any time passes. That leaves a moment in which
    // the game is paid for but not yet open, and the close button below is tapped in it.
    EXPECT_LT(game.bonusPoints(), 500);

    game.tap("ui-topbar/btn-close.png");
    game.wait(4);
    EXPECT_EQ(game.bonusPoints(), 500);
    EXPECT_FALSE(game.shows("bonusgameicons/wheel-of-fortune.png"));
}

// What the reports of bonus games, from the one numbered `from`, say that they paid in bonus points.
int reportedBonusPoints(const Game& game, std::size_t from = 0) {
    // Reports are counted from zero in the order of the calls: with two reports and `from` at 1
    // only the second is summed, and with `from` at the number of reports the sum is 0.
    const std::vector<Game::Fields> reports = game.calls("a.bonusgame.complete");
    int points = 0;
    for (std::size_t i = from; i < reports.size(); ++i) points += reportedBonusPrize(reports[i]).bonusPoints;
    return points;
}

// Where the player stands when buying a bonus game: halfway through a level, or so near its end that the purchase
// reaches the next one. From the tenth level to the eleventh a bonus point comes to buy less experience, so that only
// what the purchase gave may go back. The player who leaves the lobby by its button before the game opens has it given
// back, unless the purchase has reached a level, whose reward is paid: then, as when the game is cut short, it is
// played out unseen, and the price and the experience stay spent and given.
struct Standing {
    const char* name;
    int level;
    bool isAtTheEnd;
};

// GoogleTest finds this overload when it prints the parameter of a failed test; without it the
// message would show the struct's raw bytes.
void PrintTo(const Standing& standing, std::ostream* out) {
    *out << standing.name;
}

class BoughtBonusGameLeft : public testing::TestWithParam<Standing> {};

// Buys the same game twice from the same standing. The first time the player leaves by the close
// button before it opens, the second time the wheel is already open when the main menu replaces
// it. Only the first can end in a refund, and only if no level was reached.
TEST_P(BoughtBonusGameLeft, IsGivenBackOnlyBeforeItOpensAndWithinALevel) {
    const Standing& standing = GetParam();
    Game game{{.bonusPoints = 500, .level = standing.level}};
    PlexoraBasicGateway& player = PlexoraBasicGateway::gateway();
    const std::int64_t limit = player.getLimitExperienceForLevel(standing.level);
    // With a limit of 1000, say, the player stands at 999 or at 500. One point short, any
    // experience that the purchase gives reaches the next level.
    const std::int64_t experience = standing.isAtTheEnd ? limit - 1 : limit / 2;
    std::pair<int, std::int64_t> bought;
    const auto buy = [&] {
        // Level and experience are set back at every purchase, since the first one may have moved
        // them; otherwise the second would start from another standing.
        player.setLevel(standing.level);
        player.setLevelExperience(experience);
        game.tap("btn-bonus-games.png");
        game.wait(1);
        game.tap("bonusgameicons/wheel-of-fortune.png");
        // Read before the level-up popup is dealt with. It is the state that a game played out
        // must leave untouched, and expectPlayedOut compares against it after both purchases.
        bought = {player.getLevel(), player.getLevelExperience()};
        if (!standing.isAtTheEnd) return;
        game.waitForScene<RewardLevelUpScene>();
        game.waitUntil("the level's reward collected", [&] {
            // Polled until the popup's scene is gone, so the button is tapped whenever it shows,
            // however long it takes to appear.
            if (game.shows("Collect")) game.tap("Collect");
            return !game.scene<RewardLevelUpScene>();
        });
    };
    // The game has been played out, and has paid its prize on top of what the player had once it was bought.
    const auto expectPlayedOut = [&](const char* when, int pointsAfterPurchase, int reportsBefore) {
        // Only the reports made since this purchase are summed, and the next check wants exactly
        // one of them, so the prize belongs to this game alone.
        const int prize = reportedBonusPoints(game, reportsBefore);
        EXPECT_EQ(game.calls("a.bonusgame.complete").size(), reportsBefore + 1u) << when;
        EXPECT_EQ(game.bonusPoints(), pointsAfterPurchase + prize) << when;
        EXPECT_EQ(std::pair(player.getLevel(), player.getLevelExperience()), bought) << when;
    };

    buy();
    // Taken after buy has returned, so that bonus points from a level's reward are already in it
    // and are not mistaken for the prize.
    int afterPurchase = game.bonusPoints();
    game.tap("ui-topbar/btn-close.png");
    game.wait(4);
    if (standing.isAtTheEnd) {
        expectPlayedOut("left before it opened", afterPurchase, 0);
    } else {
        EXPECT_TRUE(game.calls("a.bonusgame.complete").empty());
        EXPECT_EQ(game.bonusPoints(), 500);
        EXPECT_EQ(std::pair(player.getLevel(), player.getLevelExperience()), std::pair(standing.level, experience));
    }

    // Nothing was reported if the first purchase was given back, and one report was made if it was
    // played out. The second game must therefore bring the count to 1 or to 2.
    const std::size_t reports = game.calls("a.bonusgame.complete").size();
    buy();
    afterPurchase = game.bonusPoints();
    expectWheelOfFortune(game);
    SceneManager::manager().runSceneMainMenu();
    game.wait(4);
    expectPlayedOut("left before it ended", afterPurchase, static_cast<int>(reports));
}

INSTANTIATE_TEST_SUITE_P(, BoughtBonusGameLeft,
                         testing::Values(Standing{"WithinALevel", 1, false}, Standing{"PastALevel", 10, true}));

TEST(Lobby, ABonusGameIsPaidForOnceAndNeedsItsWholePrice) {
    Game game{{.level = 30}};
    const int price = CfgGameplay::getBonusGamePlayPrice(kBonusGameWheelOfFortune);
    // Enough for two games, so that a second tap that also paid would show: one payment leaves
    // exactly one price, two would leave 0.
    UserStoreManager::manager().setBonusPointsAmount(2 * price);
    game.tap("btn-bonus-games.png");
    game.wait(1);
    game.tap("bonusgameicons/wheel-of-fortune.png");
    game.tap("bonusgameicons/wheel-of-fortune.png");
    expectWheelOfFortune(game);
    EXPECT_EQ(game.bonusPoints(), price);

    SceneManager::manager().runSceneBonusGamesMenu();
    game.wait(1);
    EXPECT_EQ(game.bonusPoints(), price + reportedBonusPoints(game)) << "a game that is cut short is played out";
    // One point short of the price, which must bring up the refusal instead of a game.
    UserStoreManager::manager().setBonusPointsAmount(price - 1);
    game.tap("bonusgameicons/wheel-of-fortune.png");
    game.waitFor("Cannot Start Bonus Game", 5);
}

// Rather than peep out around the panels that stand to its left.
TEST(Lobby, WhatScrollsPastTheListsLeftEdgeIsCutThere) {
    Game game{{.online = false}};
    game.swipe({1100, 450}, {500, 450});
    game.wait(3);
    const auto* list = game.find<GameIconsListNode>();
    const Vec2 edge = list->toWorld({});
    for (const GameIconNode* icon : game.findAll<GameIconNode>()) {
        const ClipNode* clip = nullptr;
        // Climbs from the icon to the nearest clip above it; the search stops at the first one
        // found, or at the root with none, which the assertion below catches before the clip is
        // used.
        for (const Node* node = icon->parent(); node && !clip; node = node->parent()) {
            clip = dynamic_cast<const ClipNode*>(node);
        }
        ASSERT_TRUE(clip);
        const float y = icon->toWorld(icon->center()).y;
        // The clip's answer to touches shows where it cuts. At the icon's own height, 4 units left
        // of the list's edge must be outside and 4 units right of it inside.
        EXPECT_FALSE(clip->admitsTouch({edge.x - 4, y}));
        EXPECT_TRUE(clip->admitsTouch({edge.x + 4, y}));
    }
}

TEST(Lobby, AnotherAppsRewardIsPaidThoughTheLobbyWasLeft) {
    Game game{{.coins = 0, .package = "com.tarvol.velmaro", .skipsLoader = false}};
    showAnotherHouseGame(game);

    // Holds the collect's answer back until the lobby has been left and entered again. Once it is
    // let through, the reward has to appear in the new lobby and pay its 50'000 onto an empty
    // wallet.
    withhold(game, "a.treasury.collect");
    game.tap("button-back.png");
    game.wait(1);
    SceneManager::manager().runSceneMainMenu();
    game.wait(1);
    withhold(game, "");
    game.waitForScene<RewardScene>(2);
    game.wait(4);
    game.tap("Collect");
    game.wait(1);
    EXPECT_EQ(game.coins(), 50'000);
}

TEST(Lobby, AnotherAppNamedTwiceHasOneIconThatTakesTaps) {
    Game game{{.package = "com.tarvol.velmaro", .online = false}};
    TreasureSlotsManager& treasury = TreasureSlotsManager::manager();
    treasury.resetVisibles();
    // Names the same machine twice on a cleared list; the menu is then run again so that its icons
    // are made from this list.
    for (int time = 0; time < 2; ++time) treasury.setAsVisible(kGameplayQuenvath);
    SceneManager::manager().runSceneMainMenu();
    game.waitForScene<MainMenuScene>();

    std::vector<GameIconNode*> icons = game.findAll<GameIconNode>();
    std::erase_if(icons, [](const GameIconNode* icon) { return !icon->isCrossPromo; });
    ASSERT_EQ(icons.size(), 1u);
    // Brings the icon into reach before it is tapped, as a single icon would be of no use if it
    // did not answer.
    game.swipe({1200, 400}, {100, 400});
    game.wait(2);
    game.tap(*icons.front());
    EXPECT_TRUE(game.eventually(UnlockBoxNode::isShowingNow, 2));
}

TEST(DailyWheel, IsAskedForOnceAndThenCountsDown) {
    Game game;
    game.waitFor("SPIN   NOW");
    withhold(game, "a.gift.collect");
    game.tap("btn-wheel.png");
    game.tap("btn-wheel.png");
    // Two taps and a fresh lobby all fall while the first collect is unanswered. None of them may
    // send another, so the count below stays at 1.
    SceneManager::manager().runSceneMainMenu();
    game.wait(1);
    withhold(game, "");
    expectWheelOfFortune(game);
    EXPECT_EQ(game.calls("a.gift.collect").size(), 1u);

    playBonusGame(game);
    collectBonusPrize(game);
    game.wait(2);
    // Only the start of the text is compared, because the time that follows it keeps changing.
    EXPECT_TRUE(std::ranges::any_of(game.texts(), [](const auto& text) { return text.starts_with("DAILY  SPIN\n"); }));
}

// The collect goes again once the backend is in reach, and the spin that it grants opens by itself.
TEST(DailyWheel, ACollectThatFailedOpensTheWheelWhenItGoesThrough) {
    Game game;
    game.waitFor("SPIN   NOW");
    game.setOnline(false);
    game.tap("btn-wheel.png");
    game.wait(1);
    EXPECT_FALSE(game.find<BonusGameWheelOfFortuneNode>());
    game.setOnline(true);

    game.waitUntil("the wheel of fortune", [&] { return game.find<BonusGameWheelOfFortuneNode>(); });
    EXPECT_EQ(game.calls("a.gift.collect").size(), 1u);
}

TEST(ExitAlert, OffersAFreeSpinToThePoorEvenWhenAnsweredLate) {
    // One coin below the 10'000 with which the tests further down get the plain question with Yes
    // and No. The lobby is replaced while the alert is up, so the answer has to work on the new
    // one.
    Game game{{.coins = 9'999, .online = false}};
    game.backKey();
    SceneManager::manager().runSceneMainMenu();
    game.wait(1);
    game.host->press("Get FREE SPIN!");
    expectWheelOfFortune(game);
}

// The desktop's window draws the alert with the game's own pictures, and a click on a button answers it.
TEST(ExitAlert, TheDesktopDrawsItInTheGamesDressAndAClickAnswersIt) {
    Game game{{.coins = 10'000, .online = false}};
    game.backKey();
    Overlay overlay;
    overlay.open(game.host->dialog.value());

    const auto shows = [&](const std::string& picture) {
        return findBelow(overlay.current(), [&](const Node& node) {
            const auto* sprite = dynamic_cast<const Sprite*>(&node);
            return sprite && sprite->name() == picture;
        });
    };
    EXPECT_TRUE(shows("desktop/prompt-back.png"));
    EXPECT_TRUE(shows("desktop/prompt-button.png"));

    const Node* yes = findBelow(overlay.current(), [](const Node& node) {
        const auto* label = dynamic_cast<const Label*>(&node);
        return label && label->text() == "Yes";
    });
    ASSERT_TRUE(yes);
    // The label's centre is turned into world coordinates, and press and release fall on that same
    // point, which makes them one click on the button around it.
    const Vec2 click = yes->toWorld(yes->center());
    overlay.press(click);
    overlay.release(click);
    EXPECT_FALSE(overlay.isModal());
    game.waitUntil(
        "the exit", [&] { return game.host->exitStatus() == 0; }, 1);
}

TEST(ExitAlert, LeavesOnlyOnYesAndSavesFirst) {
    const auto store = std::make_shared<MemoryStore>();
    Game game{{.coins = 10'000, .online = false, .store = store}};
    game.backKey();
    EXPECT_EQ(game.host->dialog.value().buttons.size(), 2u);
    game.host->press("No");
    game.wait(1);
    EXPECT_FALSE(game.host->exitStatus());

    game.backKey();
    game.host->press("Yes");
    // A copy made after Yes was pressed, so that anything written by then does not count. The gems
    // change next, and the disk can differ only if there is one more save before the exit.
    const auto savedBefore = store->saved;
    UserStoreManager::manager().setGemsAmount(77);
    game.waitUntil(
        "the exit", [&] { return game.host->exitStatus() == 0; }, 1);
    EXPECT_NE(store->saved, savedBefore);
}

class LobbyFrame : public testing::TestWithParam<Size> {};

TEST_P(LobbyFrame, TheListKeepsToTheMiddleBetweenTheBars) {
    Game game{{.frame = GetParam()}};
    const auto& scene = game.waitForScene<MainMenuScene>();
    const Node& list = *game.find<GameIconsListNode>();
    // The list's position is its middle and y grows upwards, so half the height is added for its
    // top and taken off for its bottom. With the top bar ending at 640 and a list 400 high around
    // 360, the gap above is 640 - 560 = 80.
    const float above = scene.objTopBar()->bounds().bottom() - (list.position().y + list.height() / 2);
    const float below = (list.position().y - list.height() / 2) - scene.objBottomBar()->bounds().top();
    EXPECT_NEAR(above, below, 1);
}

INSTANTIATE_TEST_SUITE_P(Lobby, LobbyFrame, testing::Values(Size{1280, 720}, Size{1024, 768}),
                         [](const auto& frame) { return std::to_string(static_cast<int>(frame.param.width)); });

} // namespace
