/*
 * Counts the flushes of the headless engine's store to pin down when the shared settings drive
 * saves: with the next step if no scene is bound, at once while the director's animation is
 * stopped, and a second after the last write under a bound scene.
 */
#include "core/Drive.h"
#include "support/HeadlessEngine.h"

namespace {

class Settings : public testing::Test, public HeadlessEngine {
protected:
    tarvol::Drive& drive = tarvol::Drive::shared();
};

} // namespace

TEST_F(Settings, KeepTheFirstFallbackAndWriteOnlyChanges) {
    EXPECT_EQ(drive.getInt("n", 5), 5);
    // The first read kept its fallback of 5, so a later fallback of 7 is ignored and writing 5 is
    // no change.
    EXPECT_EQ(drive.getInt("n", 7), 5);
    drive.setInt("n", 5);
    EXPECT_EQ(store->flushes, 0);

    drive.setString("s", "a");
    drive.setString("s", "a");
    drive.setFloat("f", 0);
    EXPECT_EQ(store->flushes, 0);
    step(); // with no scene bound, what a step writes is saved together at the next
    EXPECT_EQ(store->flushes, 1);
}

TEST_F(Settings, FlushAtOnceInTheBackground) {
    Engine::director().stopAnimation();
    drive.setInt("n", 1);
    drive.setInt("m", 1);
    EXPECT_EQ(store->flushes, 2);
    Engine::director().startAnimation();
}

TEST_F(Settings, FlushASecondAfterTheLastWrite) {
    drive.bindActiveScene(&stage());
    for (const int value : {1, 2, 2}) {
        // Writes fall at 0, 0.9 and 1.8 seconds, and the repeated 2 restarts the wait too: nothing
        // is saved by 2.7, one flush by 2.9.
        drive.setInt("n", value);
        wait(0.9);
    }
    EXPECT_EQ(store->flushes, 0);
    wait(0.2);
    EXPECT_EQ(store->flushes, 1);
}

TEST_F(Settings, FlushWhenTheirSceneGivesWayAndOutliveIt) {
    Scene& first = stage();
    Node* second = first.add(make<Node>());
    drive.bindActiveScene(&first);
    drive.setInt("n", 1);
    drive.bindActiveScene(second);
    EXPECT_EQ(store->flushes, 1);

    drive.setInt("n", 2);
    // The second node is bound by now, so unbinding the first neither flushes nor drops the
    // pending 2.
    drive.unbindActiveScene(&first);
    EXPECT_EQ(store->flushes, 1);

    stage();
    drive.setInt("n", 3);
    step();
    EXPECT_EQ(store->flushes, 2);
}

TEST_F(Settings, SaveBothWordsOfAWideValueTogether) {
    // The first value has a low word with its top bit set, whose sign must not spill into the high
    // word when the two are joined.
    for (const std::int64_t value : {std::int64_t{0x1'8000'0000}, std::int64_t{-2}, INT64_MAX, INT64_MIN}) {
        store->flushes = 0;
        drive.setInt64({"low", "high"}, value);
        step();
        EXPECT_EQ(store->flushes, 1);
        EXPECT_EQ(drive.getInt64({"low", "high"}, 0), value);
    }
}
