/*
 * Builds the tables of win lines for several grids and reads the lines back by number, counted
 * from 1. LinesManager is a singleton that holds the table built last, so a build must come before
 * the reads that depend on it.
 */
#include <set>

#include <gmock/gmock.h>

#include "slot/LinesManager.h"
#include "support/LogCapture.h"

using testing::ElementsAre;
using testing::HasSubstr;

TEST(LinesManager, EveryTableHoldsDistinctLinesOfItsGrid) {
    const struct {
        void (LinesManager::*build)(int);
        int count;
        // A pattern has one digit for each column, and the digit is the row that the line crosses
        // there.
        const char* shape;
        const char* last;
    } tables[] = {
        {&LinesManager::buildLinesTable_slot3x3, 27, "[0-2]{3}", "120"},
        {&LinesManager::buildLinesTable_slot5x3, 50, "[0-2]{5}", "21011"},
        {&LinesManager::buildLinesTable_slot5x3, 243, "[0-2]{5}", "22222"},
        {&LinesManager::buildLinesTable_slot5x4, 80, "[0-3]{5}", "32103"},
        {&LinesManager::buildLinesTable_slot6x4, 50, "[0-3]{6}", "000333"},
    };
    const LogCapture log;
    LinesManager& lines = LinesManager::manager();
    for (const auto& [build, count, shape, last] : tables) {
        (lines.*build)(count);
        // A repeated pattern would make the set smaller than the count.
        std::set<std::string> patterns;
        for (int number = 1; number <= count; ++number) patterns.insert(lines.getLineRuleByLineNumber(number).pattern);
        EXPECT_EQ(std::ssize(patterns), count);
        EXPECT_THAT(patterns, testing::Each(testing::MatchesRegex(shape)));
        EXPECT_EQ(lines.getLineRuleByLineNumber(count).pattern, last);
    }
    EXPECT_THAT(log.warnings, testing::IsEmpty());

    lines.buildLinesTable_slot5x3(243);
    EXPECT_THAT(lines.getLineRuleByLineNumber(4).rows, ElementsAre(0, 1, 0, 0, 0));
}

TEST(LinesManager, WarnsOfLinesThatItDoesNotHave) {
    const LogCapture log;
    LinesManager& lines = LinesManager::manager();
    lines.buildLinesTable_slot5x3(60);
    lines.buildLinesTable_slot5x3(20);
    EXPECT_EQ(lines.getLineRuleByLineNumber(0).number, -1);
    EXPECT_EQ(lines.getLineRuleByLineNumber(20).number, 20);
    EXPECT_EQ(lines.getLineRuleByLineNumber(21).number, -1);
    EXPECT_THAT(log.warnings,
                ElementsAre(HasSubstr("count(50) not equal to requried(60)"), HasSubstr("#0"), HasSubstr("#21")));
}
