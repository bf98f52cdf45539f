/*
 * Checks the random draws, the shuffle and the text helpers. The draws are compared with the C
 * library's own generator, step by step, so both have to be seeded and advanced together.
 */
#include <cstdlib>

#include "backend/HelperLogic.h"
#include "core/Helper.h"
#include "core/Shuffle.h"

using tarvol::Helper;
using testing::ElementsAre;

TEST(Helper, DrawsFromBothEndsOfARangeOfAnyWidth) {
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(Helper::getRandInt(-1, 2));
    EXPECT_THAT(seen, ElementsAre(-1, 0, 1, 2));
    // The range holds 2^32 values but a draw has 31 bits, so counting up from INT32_MIN reaches -1
    // at most.
    EXPECT_LT(Helper::getRandInt(INT32_MIN, INT32_MAX), 0);
    EXPECT_EQ(Helper::getRandInt(5, 4), 5);
}

// The game's draws must stay the C library's, number for number, or every seed would play another game.
TEST(Helper, DrawsTheCLibrarysSequenceFromEverySeed) {
    // The C library keeps the low 32 bits of a seed, so the last one has to play like 7.
    for (const long seed : {0L, 1L, 1'767'000'000L, -5L, (1L << 40) + 7}) {
        srand48(seed);
        Helper::setRandSeed(seed);
        for (int draw = 0; draw < 1000; ++draw) ASSERT_EQ(Helper::getRandInt(), lrand48()) << seed << ", " << draw;
    }
}

TEST(Helper, StartsWhereTheCLibraryStartsUnseeded) {
    // This holds while both generators stand at the same point, as in a fresh process or after the
    // seeded test, which leaves them in step.
    for (int draw = 0; draw < 10; ++draw) EXPECT_EQ(Helper::getRandInt(), lrand48());
}

TEST(Helper, ShufflesIntoEveryOrderEquallyOften) {
    std::map<std::string, int> counts;
    for (int i = 0; i < 6000; ++i) {
        std::string letters = "abc";
        shuffle(letters);
        ++counts[letters];
    }
    EXPECT_EQ(counts.size(), 6);
    // Six orders share 6000 shuffles. The standard deviation is about 29, so 90 allows for roughly
    // three of them.
    for (const auto& [order, count] : counts) EXPECT_NEAR(count, 1000, 90) << order;
}

TEST(Helper, SplitsJoinsTrimsAndReplaces) {
    // Empty parts at the front and in the middle are kept, the one after the last separator is
    // dropped.
    EXPECT_THAT(Helper::splitString(";a;;b;", ';'), ElementsAre("", "a", "", "b"));
    EXPECT_THAT(Helper::splitString("", ';'), ElementsAre());
    EXPECT_EQ(Helper::joinStringsVector({"a", "b"}, nullptr), "ab");
    EXPECT_EQ(HelperLogic::joinArray({"", "a", "a"}, ";"), ";a;a");
    // Replaced text is not searched again, or this would never end.
    EXPECT_EQ(Helper::replaceAll("%%", "%", "%%"), "%%%%");
    EXPECT_EQ(Helper::replaceAll("a", "", "b"), "a");
    EXPECT_EQ(HelperLogic::urlEncode("aZ9-._~ &é"), "aZ9-._~%20%26%c3%a9");

    std::string text = "  x y  ";
    EXPECT_EQ(Helper::trim(text, " "), "x y");
    // The call before has trimmed the variable itself, and the second argument is a set of
    // characters, so nothing is left.
    EXPECT_EQ(Helper::trim(text, "x y"), "");
    EXPECT_EQ(text, "");
}

TEST(Helper, PutsANumberIntoAnyPatternSafely) {
    const std::map<std::string, std::string> cases{
        {"f%d.png", "f7.png"}, {"f%02d", "f07"}, {"heart%ld", "heart7"},         {"plain", "plain"},
        {"%s%n%", "%s%n%"},    {"%d%d", "7%d"},  {"%999999999d", "%999999999d"},
    };
    // One plain integer placeholder is filled; other conversions, a second placeholder and an
    // absurd width stay as text.
    for (const auto& [pattern, text] : cases) EXPECT_EQ(Helper::formatNumber(pattern, 7), text);
    EXPECT_EQ(Helper::formatNumber("%02d", 123), "123");
}
