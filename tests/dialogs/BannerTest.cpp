/*
 * Plays the game through its announcement banners: which banner a tap reaches, what a reward pays,
 * and what becomes of a banner when its scene goes. The first tests put up banners themselves
 * through `announce` and compare balances afterwards. The `Present` tests use the present that the
 * backend sends, and run the game twice in separate processes on one settings database. The second
 * run reports through shared memory, so an end that kills the first process can be checked as
 * well.
 */
#include <cstdlib>

#include <gtest/gtest.h>
#include <sys/mman.h>

#include "backend/InAppNotificationsManager.h"
#include "backend/Keys.h"
#include "backend/Seals.h"
#include "backend/SyncManager.h"
#include "common/Paths.h"
#include "common/Processes.h"
#include "core/PlexoraBasicGateway.h"
#include "core/UserStoreManager.h"
#include "dialogs/InAppNotificationNode.h"
#include "engine/drivers/SqliteStore.h"
#include "engine/headless/ScriptedHttp.h"
#include "scenes/DisconnectScene.h"
#include "support/MessageBox.h"
#include "support/PlayedHost.h"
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
    // Both points are turned into world coordinates before the first tap, so the later taps hit
    // the same spots of the screen whichever banner is there by then.
    const Vec2 onTitle = game.find("First")->toWorld({});
    const Node& button = game.waitFor(kButton);
    const Vec2 onButton = button.toWorld(button.center());
    game.tapAt(onTitle);
    game.tapAt(onButton);
    game.wait(0.2);
    // This tap comes 0.2 seconds after the one on the button. It must not count for the second
    // banner, which still has to be showing a second later.
    game.tapAt(onTitle);
    game.wait(1);
    EXPECT_FALSE(game.shows("First"));
    ASSERT_TRUE(game.shows("Second"));

    game.tap(kButton);
    game.wait(5);
    EXPECT_EQ(game.coins(), 1 + 500); // the first one's coin once: closed, it pays what it holds
    EXPECT_FALSE(game.find<InAppNotificationNode>());
}

TEST(Banner, OneWithoutACloseMarkFollowsThePlayerAndPresentsWhatCannotFly) {
    Game game{{.coins = 0, .gems = 0, .bonusPoints = 0}};
    // The setup gives no number of boosts, so the test notes what is there and expects exactly 2
    // more.
    const int boosts = UserStoreManager::manager().getBoostCounts(kBoostType2x);
    announce("A present", {.coins = 500, .gems = 3, .bonusPoints = 7, .boosts2x = 2}, false);
    game.wait(1);
    game.tap("A present");
    // The machine opens while the banner is still up. The button tapped next is therefore found in
    // the new scene, and works only if the banner came along.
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
    // Without a reward or a close mark a tap has nothing to do, so this banner stays and keeps
    // "Next" waiting until its scene is replaced.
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

// The backend's present for level 3, which it sends only once.
constexpr std::int64_t kPresent = 20'000;
constexpr int kLevelOfThePresent = 4;
constexpr int kLevelPastThePresent = 6; // a fresh backend doesn't send it
// Seconds that either run waits for the banner at most.
constexpr double kUntilItComesBack = 10;

// Has the game thrown out by the backend: one signed reply orders the disconnect, and the sync at
// the end makes the request that receives it. The responder refers to `game`, so it must not
// outlive it.
void disconnect(Game& game) {
    const local::Json reply = local::Json::parse(R"({"status": "success", "globalAction": "disconnect"})");
    const std::string body = local::sign(reply, local::Keys::read(kDefaultSettings).response).dump();
    game.http->responder = [&game, body, isAnswered = false](const HttpRequest& request) mutable {
        // The order of the two conditions matters. A request without a form returns before
        // `isAnswered` is touched, so it can't use up the one reply. The first request with a form
        // sets the flag, and later ones go to the usual backend.
        if (!request.form || std::exchange(isAnswered, true)) return game.askBackend(request);
        return HttpResponse{.succeeded = true, .status = 200, .body = body};
    };
    SyncManager::manager().syncStatesIfRequired(kSyncSeconds);
}

// How the banner of the present goes, and whether the game is still there afterwards.
struct PresentEnd {
    const char* name;
    std::function<bool(Game&)> end;
};

// GoogleTest finds this by its name and argument types. Without it a failing case would be printed
// as the raw bytes of the struct.
void PrintTo(const PresentEnd& end, std::ostream* out) {
    *out << end.name;
}

// An end returns true if the first run may go on tapping in the same game, and false if that game
// is over. `Kill` never returns: `std::_Exit` runs no destructors, so the next run finds only what
// had already been written to the database.
const PresentEnd kPresentEnds[] = {
    {"Collect",
     [](Game& game) {
         game.tap(kButton);
         return true;
     }},
    {"BackKey",
     [](Game& game) {
         game.backKey();
         // With no dialog open the key hasn't asked about leaving, and the game goes on. Otherwise
         // the exit is confirmed and waited for.
         if (!game.host->dialog) return true;
         game.host->press("Yes"); // to leave the game
         game.waitUntil("the exit", [&] { return game.host->exitStatus().has_value(); });
         return false;
     }},
    {"AMachine",
     [](Game& game) {
         game.openMachine(kGameplayQuenvath);
         return true;
     }},
    {"Disconnect",
     [](Game& game) {
         disconnect(game);
         game.waitForScene<DisconnectScene>();
         return true;
     }},
    {"Exit",
     [](Game&) {
         Engine::exit(0);
         return false;
     }},
    {"Kill", [](Game&) -> bool { std::_Exit(0); }},
};

class Present : public testing::TestWithParam<PresentEnd> {
protected:
    // Both runs of the game keep their settings here.
    GameSetup onDisk(GameSetup setup) const {
        setup.store = std::make_shared<SqliteStore>(folder / "settings.db");
        return setup;
    }

    static void collectIfItShows(Game& game) {
        // Both conditions are checked together, so that the button isn't tapped while scenes are
        // still changing. A banner that doesn't come is no error here, since the end under test
        // may already have paid it.
        const auto isThere = [&] { return Engine::director().isSettled() && game.shows(kButton); };
        if (game.eventually(isThere, kUntilItComesBack)) game.tap(kButton);
        game.wait(5);
    }

    // What the second run found, in memory that both runs share with the test.
    struct Outcome {
        std::int64_t coins;
        bool isBannerLeft;
    };

    TemporaryFolder folder;
    // Such a mapping is shared only with processes forked after it was made, so it is set up with
    // the fixture, before either run. It starts as zeros: if the second run dies before it
    // reports, 0 coins fail the comparison.
    Outcome* outcome = static_cast<Outcome*>(
        mmap(nullptr, sizeof(Outcome), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
};

TEST_P(Present, IsPaidOnceHoweverItsBannerEnds) {
    const auto firstRun = [this] {
        Game game{onDisk({.coins = 0, .level = kLevelOfThePresent})};
        game.waitFor(kButton, kUntilItComesBack);
        if (GetParam().end(game)) collectIfItShows(game);
    };
    const auto nextRun = [this] {
        // At this level the backend sends no present, so a banner in this run can only come from
        // what the first run left on disk.
        Game game{onDisk({.level = kLevelPastThePresent})};
        collectIfItShows(game);
        *outcome = {.coins = game.coins(), .isBannerLeft = game.find<InAppNotificationNode>() != nullptr};
    };
    ASSERT_TRUE(runInProcesses({{"the first run", firstRun}}, 1));
    ASSERT_TRUE(runInProcesses({{"the next run", nextRun}}, 1));
    // The first run began with 0 coins. A lost present would leave 0 here, and one paid in both
    // runs 40,000.
    EXPECT_EQ(outcome->coins, kPresent);
    EXPECT_FALSE(outcome->isBannerLeft);
}

// The empty first argument leaves out the prefix, which gives names such as
// `Present.IsPaidOnceHoweverItsBannerEnds/Kill`. GoogleTest takes only letters, digits and
// underscores in the last part.
INSTANTIATE_TEST_SUITE_P(, Present, testing::ValuesIn(kPresentEnds), [](const auto& info) { return info.param.name; });

} // namespace
