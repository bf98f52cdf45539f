// Each case finds the process as it started, however the program is run. The cases share a count that lives as long
// as the process, as the game's process-wide objects do.

#include <cstdlib>

#include <gtest/gtest.h>

namespace {

int& casesSeenByThisProcess() {
    static int count = 0;
    return count;
}

class EachCaseAlone : public testing::TestWithParam<int> {};

TEST_P(EachCaseAlone, FindsTheProcessAsItStarted) {
    EXPECT_EQ(++casesSeenByThisProcess(), 1);
}

INSTANTIATE_TEST_SUITE_P(, EachCaseAlone, testing::Range(0, 4));

TEST(EachCaseAloneOrNot, DISABLED_Crashes) {
    std::abort();
}

TEST(EachCaseAloneOrNot, DISABLED_IsSkipped) {
    GTEST_SKIP() << "as it asks";
}

} // namespace
