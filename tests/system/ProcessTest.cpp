// The game's process, stopped and started again on one data folder.

#include <csignal>
#include <random>

#include <gtest/gtest.h>
#include <sys/mman.h>

#include "common/Processes.h"
#include "core/UserStoreManager.h"
#include "engine/drivers/SqliteStore.h"
#include "support/Game.h"

namespace {

constexpr std::int64_t kFiveBillion = 5'000'000'000;

struct Restart : testing::Test {
    GameSetup saved(GameSetup setup = {}) const {
        setup.store = std::make_shared<SqliteStore>(folder / "settings.db");
        return setup;
    }

    // What a new process finds.
    std::int64_t coinsAfterRestart() const {
        const auto reopen = [this] { shared->reopened = Game(saved({.skipsLoader = false})).coins(); };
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
                const int count = shared->balancesCount;
                if (count == 0 || shared->balances[count - 1] != game.coins()) {
                    shared->balances[count] = game.coins();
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

} // namespace
