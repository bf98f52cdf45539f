/*
 * Exercises the arithmetic and the printed forms of money, of the bundle that holds it beside
 * other currencies, and of durations. Results that don't fit stop at the nearest limit instead of
 * wrapping round.
 */
#include <limits>

#include "core/HelperConvertor.h"
#include "core/UserCurrency.h"

TEST(UserMoney, TruncatesAndSaturates) {
    constexpr UserMoney kMost = INT64_MAX;
    constexpr UserMoney kLeast = INT64_MIN;
    // 1.5 and -1.5 both lose their fraction towards zero.
    EXPECT_EQ(UserMoney(3) * 0.5, 1);
    EXPECT_EQ(UserMoney(-3) * 0.5, -1);
    EXPECT_EQ(kMost + 1, kMost);
    EXPECT_EQ(kLeast - 1, kLeast);
    // The exact result would be 2^63, one more than the type can hold.
    EXPECT_EQ(UserMoney::ZERO - kLeast, kMost);
    // As a double the largest value rounds up to 2^63, so even a factor of 1 has to be capped on
    // the way back.
    EXPECT_EQ(kMost * 1, kMost);
    EXPECT_EQ(kMost * -2, kLeast);
    EXPECT_EQ(kMost * std::nan(""), 0);
}

TEST(UserMoney, ReadsInGroupsOrInUnits) {
    const struct {
        UserMoney coins;
        const char* full;
        const char* brief;
    } cases[] = {
        {999, "999", "999"},
        {-123456, "-123,456", "-123,456"},
        {999999, "999,999", "999,999"},
        {1059999, "1,059,999", "1.05M"},
        {999999999, "999,999,999", "999.99M"},
        {2500000000, "2,500,000,000", "2.50G"},
        {INT64_MAX, "9,223,372,036,854,775,807", "9223372.03T"},
    };
    for (const auto& [coins, full, brief] : cases) {
        EXPECT_EQ(coins.toString(false), full);
        // Units start at a million, and digits are cut rather than rounded: 1,059,999 is 1.05M,
        // not 1.06M.
        EXPECT_EQ(coins.toString(true), brief);
    }
}

TEST(UserCurrency, IsEmptyWithoutAPositivePartAndStampsThemAll) {
    EXPECT_TRUE(UserCurrency{.coins = -5}.isEmpty());
    EXPECT_FALSE(UserCurrency{.cx = 1}.isEmpty());
    EXPECT_EQ((UserCurrency{-1000, 2, 3, 4, 5, 6, 7}.toStringStamp()), "c=-1000;g=2;bp=3;b2=4;b3=5;b5=6;cx=7;");
}

TEST(UserCurrency, AddsAndSubtractsPartByPartWithoutWrapping) {
    constexpr int kMost = std::numeric_limits<int>::max();
    const UserCurrency sum = UserCurrency{1, kMost, 3, 4, 5, 6, 7} + UserCurrency{2, 1, -3, 1, 1, 1, 1};
    // The gems stay at the top instead of wrapping, and 3 + -3 leaves no bonus points.
    EXPECT_EQ(sum, (UserCurrency{3, kMost, 0, 5, 6, 7, 8}));
    // Parts that are left out count as 0. Taking away -1 gem is an addition and is capped too,
    // while bonus points may go below zero.
    EXPECT_EQ(sum - (UserCurrency{3, -1, 1}), (UserCurrency{0, kMost, -1, 5, 6, 7, 8}));
}

TEST(HelperConvertor, ShowsHoursOnlyWhenThereAreSomeOrWhenAsked) {
    EXPECT_EQ(HelperConvertor::secondsToTime(59, false), "0:59");
    EXPECT_EQ(HelperConvertor::secondsToTime(3599, false), "59:59");
    EXPECT_EQ(HelperConvertor::secondsToTime(3600, false), "1:00:00");
    EXPECT_EQ(HelperConvertor::secondsToTime(5, true), "0:00:05");
}
