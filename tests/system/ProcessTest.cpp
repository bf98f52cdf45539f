// The game's process, stopped and started again on one data folder.

#include <csignal>
#include <random>

#include <gtest/gtest.h>
#include <sys/mman.h>

#include "common/Processes.h"
#include "core/UserStoreManager.h"
#include "engine/drivers/SqliteStore.h"
#include "gameview/FlyObjects.h"
#include "scenes/SceneManager.h"
#include "slot/SpellbookManager.h"
#include "support/DoubleGamePlayer.h"
#include "support/Game.h"
#include "support/Machine.h"

namespace {

constexpr std::int64_t kFiveBillion = 5'000'000'000;

struct Restart : testing::Test {
    GameSetup saved(GameSetup setup = {}, const char* file = "settings.db") const {
        setup.store = std::make_shared<SqliteStore>(folder / file);
        return setup;
    }

    // What a new process finds.
    std::int64_t coinsAfterRestart(const char* file = "settings.db") const {
        const auto reopen = [this, file] { shared->reopened = Game(saved({.skipsLoader = false}, file)).coins(); };
        return runInProcesses({{"restart", reopen}}, 1) ? shared->reopened : -1;
    }

    // Memory that the processes of a test have in common.
    struct Shared {
        std::int64_t reopened;
        std::atomic<int> balancesCount;
        std::int64_t balances[100'000];
    };

    TemporaryFolder folder;
    Shared* shared =
        static_cast<Shared*>(mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
};

TEST_F(Restart, FiveBillionCoinsSurviveAnExitInTheSameSecond) {
    const auto winAndLeave = [this] {
        Game game{saved()};
        UserStoreManager::manager().setCoinsAmount(kFiveBillion);
        Engine::exit(0);
    };
    ASSERT_TRUE(runInProcesses({{"first run", winAndLeave}}, 1));
    EXPECT_EQ(coinsAfterRestart(), kFiveBillion);
}

// The balance starts at the edge of the low word, so that spins keep changing both.
TEST_F(Restart, AKilledGameReopensWithABalanceThatItHad) {
    constexpr std::int64_t kEdge = std::int64_t{1} << 32;
    std::minstd_rand random(1);
    std::set<std::int64_t> everReopened;

    for (int round = 0; round < 200; ++round) {
        shared->balancesCount = 0;
        const pid_t player = fork();
        if (player == 0) {
            setenv("TMPDIR", folder.path().c_str(), 1); // a killed game can't tidy up
            Game game{saved({.coins = kEdge, .seed = round})};
            game.openMachine(kGameplayPellimar);
            for (;;) {
                // What the player has once the spin, the popup or the coins in flight are settled.
                const UserStoreManager& wallet = UserStoreManager::manager();
                const std::int64_t settled = (wallet.getCoinsAmount() + wallet.getCoinsOwed()).value;
                const int count = shared->balancesCount;
                if (count == 0 || shared->balances[count - 1] != settled) {
                    shared->balances[count] = settled;
                    ++shared->balancesCount;
                }
                const Node* button = game.shows("Collect") ? game.find("Collect") : game.find("btn-spin.png");
                button&& random() % 30 == 0 ? game.tap(*button) : game.step();
            }
        }
        while (shared->balancesCount == 0) ASSERT_EQ(waitpid(player, nullptr, WNOHANG), 0);
        usleep(random() % 30'000);
        kill(player, SIGKILL);
        waitpid(player, nullptr, 0);

        const std::int64_t coins = coinsAfterRestart();
        const std::span had(shared->balances, shared->balancesCount);
        ASSERT_NE(std::ranges::find(had, coins), had.end()) << coins << " in round " << round;
        everReopened.insert(coins);
    }
    EXPECT_GT(everReopened.size(), 1u) << "no kill came after a spin had been saved";
}

// A flow that moves coins is sent to the background at a moment when the reels or a double-up round still hold them.
// Whether the system then ends the process or it comes back, the player has what the flow gives when it is played out.
enum Moment : int { kReelsTurning, kBoostFlying, kStakeAtRisk, kAfterAWonRound };

struct Background : Restart, testing::WithParamInterface<Moment> {
    static constexpr const char* kColour = "btn-red.png";
    static constexpr double kAwaySeconds = 30;

    // Played on every run from the same start, so that each draws the same.
    void playTo(Game& game, Moment moment) {
        Machine machine{game, kGameplayQuenvath};
        if (moment == kBoostFlying) ASSERT_TRUE(SpellbookManager::manager().doBoostActivate(kBoostType3x));
        machine.spin(machine.winningGrid(5));
        if (moment == kReelsTurning) return;
        if (moment == kBoostFlying) {
            return game.waitUntil("the boost", [&] { return game.find<BoosterObject>() != nullptr; });
        }
        machine.playOut();
        game.tap("btn-double.png");
        awaitDoubleGameRound(game);
        if (moment == kStakeAtRisk) return;
        game.tap(kColour);
        ASSERT_TRUE(awaitDoubleGameRound(game)) << "the seed is to win this round";
    }

    // A round that is not yet decided can't be taken, and ends as the game is left.
    static void playOut(Game& game, Moment moment) {
        if (moment == kStakeAtRisk) SceneManager::manager().runSceneMainMenu();
        if (moment == kAfterAWonRound) {
            game.tap("btn-take-reward.png");
            game.waitFor("Collect");
            game.wait(1.5);
            game.tap("Collect");
        }
        game.wait(6);
        while (game.shows("Collect")) game.tap("Collect"), game.wait(2);
    }

    // Runs the flow in a process of its own, with the settings in `file`, and answers the coins that it leaves.
    std::int64_t run(const char* file, const std::function<void(Game&)>& after) {
        const auto play = [this, file, after] {
            Game game{saved({.coins = 1'000'000, .gems = 50, .level = 60}, file)};
            playTo(game, GetParam());
            after(game);
            shared->reopened = game.coins();
        };
        return runInProcesses({{file, play}}, 1) ? shared->reopened : -1;
    }
};

TEST_P(Background, TheSavedWalletIsTheSettledOne) {
    const Moment moment = GetParam();
    const std::int64_t playedOut = run("played-out.db", [moment](Game& game) { playOut(game, moment); });
    ASSERT_GT(playedOut, 0);

    const std::int64_t cameBack = run("came-back.db", [moment](Game& game) {
        game.spendInBackground(kAwaySeconds);
        playOut(game, moment);
    });
    EXPECT_EQ(cameBack, playedOut) << "the process came back";

    run("ended.db", [](Game& game) {
        game.enterBackground();
        _exit(0); // as the system ends it, with nothing more written
    });
    EXPECT_EQ(coinsAfterRestart("ended.db"), playedOut) << "the process was ended";
}

std::string momentName(const testing::TestParamInfo<Moment>& moment) {
    static const char* const kNames[] = {"ReelsTurning", "BoostFlying", "StakeAtRisk", "AfterAWonRound"};
    return kNames[moment.param];
}

INSTANTIATE_TEST_SUITE_P(, Background, testing::Values(kReelsTurning, kBoostFlying, kStakeAtRisk, kAfterAWonRound),
                         momentName);

} // namespace
