/*
 * Checks what a SqliteStore leaves on disk after a normal close, a failed write, a damaged file
 * and a kill. Each test writes through one store and reads back through another on the same path,
 * so the values must come from the file and not from the writer's memory.
 */
#include <csignal>
#include <fstream>
#include <random>

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/drivers/SqliteStore.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

namespace {

struct SqliteStoreTest : testing::Test {
    LogCapture log;
    TemporaryFolder folder;
    std::string path = folder / "save/settings.db";
};

TEST_F(SqliteStoreTest, KeepsWhatWasFlushedAndOnlyThat) {
    // The length is given because the null byte would otherwise end the string after two
    // characters.
    const std::string awkward("a'\0\xFF", 4);
    {
        SqliteStore store(path);
        store.setInt("int", -7);
        store.setFloat("float", 2);
        store.setString("'; --", awkward);
        store.flush();
        // Never flushed: this store answers 8, but the next one must still read -7.
        store.setInt("int", 8);
        EXPECT_EQ(store.getInt("int", 0), 8);
    }
    const SqliteStore store(path);
    EXPECT_EQ(store.getInt("int", 0), -7);
    EXPECT_EQ(store.getFloat("float", 0), 2);
    EXPECT_EQ(store.getString("'; --", ""), awkward);
    EXPECT_EQ(store.getString("int", "other type"), "other type");
}

TEST_F(SqliteStoreTest, AFailedFlushIsKeptForTheNext) {
    std::ofstream(folder / "save") << "a file where the folder should be";
    SqliteStore store(path);
    store.setInt("coins", 5);
    log.warnings.clear();
    store.flush();
    EXPECT_EQ(log.warnings.size(), 1u);

    std::filesystem::remove(folder / "save");
    // Nothing is set again, so the 5 can only come from what the failed flush held back.
    store.flush();
    EXPECT_EQ(SqliteStore(path).getInt("coins", 0), 5);
}

TEST_F(SqliteStoreTest, AnUnreadableFileIsSetAside) {
    std::filesystem::create_directories(folder / "save");
    std::ofstream(path) << std::string(5000, 'x');
    SqliteStore store(path);
    store.setInt("coins", 5);
    store.flush();
    EXPECT_EQ(log.warnings.size(), 1u);
    EXPECT_EQ(std::filesystem::file_size(path + ".unreadable"), 5000u);
    EXPECT_EQ(SqliteStore(path).getInt("coins", 0), 5);
}

TEST_F(SqliteStoreTest, ALaunchOnAFullDiskLeavesTheSavedGameInPlace) {
    const auto saveCoins = [this](int coins) {
        SqliteStore store(path);
        store.setInt("coins", coins);
        store.flush();
    };
    saveCoins(5);

    // A write past the limit raises SIGXFSZ, which ends the process by default. Once ignored, the
    // write fails with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit roomy{};
    getrlimit(RLIMIT_FSIZE, &roomy);
    // Only the soft limit drops to 0. Keeping the hard one lets an unprivileged process raise the
    // soft limit again.
    const rlimit full{0, roomy.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
    saveCoins(1);
    setrlimit(RLIMIT_FSIZE, &roomy);

    EXPECT_EQ(SqliteStore(path).getInt("coins", 0), 5);
}

TEST_F(SqliteStoreTest, AKilledProcessLeavesAWholeState) {
    std::minstd_rand random(1);
    int last = 0;
    for (int round = 0; round < 60; ++round) {
        const pid_t writer = fork();
        if (writer == 0) {
            SqliteStore store(path);
            // The child stays in this loop until it is killed, so it never runs the parent's
            // checks. Each round goes on from the stored number, which is why "low" may not fall
            // between rounds. If a flush were half kept, "low" and "high" would no longer be
            // opposites.
            for (int n = store.getInt("low", 0) + 1;; ++n) {
                store.setInt("low", n);
                store.setString("padding", std::string(9000, static_cast<char>('a' + n % 26)));
                store.setInt("high", -n);
                store.flush();
            }
        }
        usleep(random() % 40'000);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);

        const SqliteStore store(path);
        ASSERT_EQ(store.getInt("low", 0), -store.getInt("high", 0));
        ASSERT_GE(store.getInt("low", 0), last);
        last = store.getInt("low", 0);
    }
    EXPECT_GT(last, 0);
    EXPECT_TRUE(log.warnings.empty());
}

} // namespace
