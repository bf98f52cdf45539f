/*
 * The tests check what a given grid pays: the lines, the special wins and the way they add up over
 * a chain. Most force a grid through the rig and read the model's last spin. The later ones
 * compare random grids of the game's machines with a plain calculation written here. References
 * returned by the spin helpers point at the model's last spin, so they show the newest step once
 * another has been played.
 */
#include "slot/SlotRig.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class WinEvaluatorTest : public SlotRig {
protected:
    // The machine is opened before a test adds its rules, so the evaluator has to take up rules
    // and tables that change afterwards.
    WinEvaluatorTest() { open(); }

    // Line 1 runs through the middle row.
    const LastSpinEventParamsStruct& spinLine(const std::string& line, bool isNewSpin = true) {
        // The outer rows alternate 5 and 6, so they add no run of equal symbols to the line under
        // test.
        return spin("65656" + line + "56565", isNewSpin);
    }

    std::vector<kSpecialWinAction> specials() const {
        std::vector<kSpecialWinAction> actions;
        for (const auto& special : model.state_lastSpin.winSpecials) actions.push_back(special.rule.action);
        return actions;
    }
};

// What a rule pays on a line, read cell by cell with no short cuts.
std::int64_t plainWin(const ModelLevel& model, const SlotLineRuleStruct& line, const SlotWinRuleStruct& rule) {
    // This is the yardstick for the evaluator, so keep it free of the evaluator's own helpers. A
    // blanked column reads as 'Z', which fits only a '-' in the pattern.
    int matches = 0;
    int wilds = 0;
    for (int col = 0; col < model.logic_slotColsCount; ++col) {
        const SymbolId shown =
            model.isSlotMachineColumnInZeroState(col) ? 'Z' : model.logic_slotSymbols.at(col, line.rows[col]);
        if (rule.pattern[col] == '-') continue;
        if (shown != rule.pattern[col] && !(shown == '*' && rule.isWildAllowed)) return 0;
        ++(shown == rule.pattern[col] ? matches : wilds);
    }
    // A line of wilds alone pays nothing: at least one cell must show the rule's own symbol.
    return matches == 0 ? 0 : model.state_betValue.value * rule.payout * model.logic_wildsCountMultiplier[wilds];
}

std::int64_t plainLinesWin(const ModelLevel& model) {
    std::int64_t total = 0;
    for (int number = 1; number <= model.state_linesCount; ++number) {
        const SlotLineRuleStruct& line = LinesManager::manager().getLineRuleByLineNumber(number);
        std::int64_t best = 0;
        // Rules compete for a line and do not add up.
        for (const SlotWinRuleStruct& rule : model.logic_winRules) best = std::max(best, plainWin(model, line, rule));
        total += best;
    }
    return total;
}

} // namespace

TEST_F(WinEvaluatorTest, ALinePaysByItsBestRule) {
    pay("111--", 5);
    pay("1111-", 20);
    pay("--111", 5);
    pay("222--", 7, false);
    pay("33---", 4);
    pay("---33", 4);
    // One wild doubles and two triple: "1*124" pays 5 x 10 x 2 = 100 and "**124" pays 150. On
    // "33*3*" the right-hand rule wins, its wild making 4 x 10 x 2 = 80 against 40. When both
    // sides pay 40, as on "33133", the rule added first is reported.
    model.logic_wildsCountMultiplier = {1, 2, 3, 1, 1, 1, 1};

    const struct {
        const char* line;
        int win;
        const char* pattern;
    } cases[] = {
        {"11123", 50, "111--"},  {"11112", 200, "1111-"}, {"23111", 50, "--111"},
        {"1*124", 100, "111--"}, {"**124", 150, "111--"}, {"33133", 40, "33---"},
        {"33*3*", 80, "---33"},  {"***44", 0, ""},        {"2*244", 0, ""},
    };
    for (const auto& [line, win, pattern] : cases) {
        const auto& result = spinLine(line);
        EXPECT_EQ(result.totalWin, win) << line;
        EXPECT_EQ(result.winLines.empty() ? "" : result.winLines[0].rule.pattern, pattern) << line;
    }
}

TEST_F(WinEvaluatorTest, OnlyPlayedLinesPayAndFreeSpinsMultiplyThem) {
    pay("111--", 5);
    model.state_linesCount = 2;
    spellbook.setFreeSpinsMultiplier(3);
    // All three rows hold the run, but two lines are played: 2 x 50. The multiplier of 3 waits for
    // a free spin.
    EXPECT_EQ(spin("111231112311123").totalWin, 100);

    spellbook.incFreeSpinsCount(1);
    EXPECT_EQ(spin("111231112311123").totalWin, 300);
}

TEST_F(WinEvaluatorTest, SpecialRulesNeedTheirExactCountOnANewSpin) {
    // The rule for three grants 30 spins, so the parameter tells which rule was taken.
    for (const int count : {5, 4, 3}) {
        ModelBuilder::logic_setSpecialRule(model, 'S', count, kSpecialWinActionFreeSpins, {}, count * 10, 1);
    }
    const auto& result = spinLine("SDS2S");
    ASSERT_THAT(specials(), ElementsAre(kSpecialWinActionDeal, kSpecialWinActionFreeSpins));
    EXPECT_EQ(result.winSpecials[0].coins, 30) << "the deal symbol returns the stake";
    EXPECT_EQ(result.winSpecials[1].rule.parameter, 30);
    EXPECT_EQ(result.totalWin, 30);

    // Six scatters match none of the rules for three, four or five.
    spin("SSSSSS123456123");
    EXPECT_THAT(specials(), IsEmpty());
    // Three scatters on a later step of a chain award nothing.
    spinLine("S1S2S", false);
    EXPECT_THAT(specials(), IsEmpty());
}

TEST_F(WinEvaluatorTest, ABoostCountsTowardsABigWinButNotTheTotal) {
    pay("111--", 8);
    GameplayUI::I().showPersonOnBigWin = true;
    spinLine("11123");
    EXPECT_THAT(specials(), IsEmpty()) << "80 is less than five stakes";

    spellbook.doBoostActivate(kBoostType2x);
    // The stake is 30, so the bar is 150. The plain 80 falls short and the boosted 160 clears it,
    // while the total stays at 80.
    const auto& result = spinLine("111E3");
    EXPECT_THAT(specials(), ElementsAre(kSpecialWinActionBoost, kSpecialWinActionExperience,
                                        kSpecialWinActionShowPerson, kSpecialWinActionBigWin));
    EXPECT_EQ(result.totalWin, 80);
    EXPECT_EQ(result.winLines.at(0).coins, 160);
}

TEST_F(WinEvaluatorTest, BigWinsBeatTheTopStakeAndKeepTheirDistance) {
    pay("111--", 60);
    const auto isBig = [this] {
        spinLine("11123");
        return model.state_isHasWinSpecialAction(kSpecialWinActionBigWin);
    };
    model.state_betValue = 1;
    // A win of 60 is twenty of the stakes played, yet it only equals the top stake of 20 x 3 and
    // must exceed it.
    EXPECT_FALSE(isBig());
    model.state_betValue = 2;
    EXPECT_TRUE(isBig());
    engine.clock->advance(29);
    // The win refused here does not restart the wait, so one second more completes the 30 since
    // the last big win.
    EXPECT_FALSE(isBig());
    engine.clock->advance(1);
    EXPECT_TRUE(isBig());
}

TEST_F(WinEvaluatorTest, AChainAddsUpAndIsBoostedWhenItCloses) {
    pay("111--", 10);
    model.logic_slotMachineType = kSlotMachineCascadeType;
    spellbook.doBoostActivate(kBoostType3x);

    const auto& result = spinLine("11123");
    EXPECT_EQ(result.winLines.at(0).coins, 100);
    // While the chain is open its steps are neither boosted nor given special wins.
    spinLine("11123", false);
    EXPECT_FALSE(result.isChainClosed);
    EXPECT_THAT(specials(), IsEmpty());

    // The losing third grid closes the chain: it adds 0 to the 100 + 100 before it, and only now
    // the boost and the big win are announced.
    spinLine("12345", false);
    EXPECT_TRUE(result.isChainClosed);
    EXPECT_EQ(result.coinsWin, 0);
    EXPECT_EQ(result.totalWin, 200);
    EXPECT_EQ(model.state_spinStep, 3);
    EXPECT_THAT(specials(), ElementsAre(kSpecialWinActionBoost, kSpecialWinActionBigWin));
}

TEST_F(WinEvaluatorTest, PaylinesAreReadAfreshWhenTheTableChanges) {
    pay("111--", 5);
    EXPECT_EQ(spinLine("11123").winLines.at(0).line.number, 1);

    LinesManager& lines = LinesManager::manager();
    lines.clearLines();
    lines.setLinesLimit(3);
    for (const char* pattern : {"00000", "11111", "22222"}) lines.pushLine(pattern);
    const auto& result = spinLine("11123");
    ASSERT_EQ(result.winLines.size(), 1);
    EXPECT_EQ(result.winLines[0].line.number, 2);
    EXPECT_EQ(result.winLines[0].line.pattern, "11111");
}

// A thousand ways through five columns of four: every line pays on a grid of one symbol, and only one on a grid that
// holds the symbol once in each column.
TEST_F(WinEvaluatorTest, EveryWayThroughALargeGridIsFound) {
    model.logic_slotRowsCount = 4;
    LinesManager::manager().buildLinesTable_allVariants(5, 4);
    // 4 rows in each of 5 columns make 4^5 = 1024 ways, all of them played.
    model.state_linesCount = 1024;
    pay("11111", 1);

    const auto& result = spin(std::string(20, '1'));
    ASSERT_EQ(result.winLines.size(), 1024);
    // Wins are listed in the order of the line numbers, which start at 1.
    EXPECT_EQ(result.winLines[1000].line.number, 1001);
    EXPECT_EQ(result.totalWin, 10 * 1024);

    // Rows 3, 2, 1, 0 and 3 make way 3 + 2 x 4 + 1 x 16 + 3 x 256, the 796th.
    spin(
        "22212"
        "22122"
        "21222"
        "12221");
    ASSERT_EQ(result.winLines.size(), 1);
    EXPECT_EQ(result.winLines[0].line.number, 796);
    EXPECT_EQ(result.winLines[0].line.pattern, "32103");
}

// On Dontasco this also shows that no bomb of an earlier attempt hides a line.
TEST_F(WinEvaluatorTest, EveryMachinePaysWhatItsGridShows) {
    // This relies on the ids running without a gap from the first machine to the last.
    for (int id = kGameplayQuenvath; id <= kGameplayGemmora; ++id) {
        useMachine(static_cast<kGameplayId>(id));
        open();
        for (int count = 0; count < 100; ++count) {
            const UserMoney win = spin().coinsWin;
            // The yardstick knows no free spins, so the awards seen along the way are not handed
            // to the spellbook.
            ASSERT_EQ(win, plainLinesWin(model)) << "machine " << id << ": " << grid();
        }
    }
}

TEST_F(WinEvaluatorTest, BombsAreAnnouncedFirstAndOnlyWhenThereAreAny) {
    useMachine(kGameplayDontasco);
    open();
    int spinsWithBombs = 0;
    for (int count = 0; count < 100; ++count) {
        spin();
        const bool isAnnounced = !specials().empty() && specials()[0] == kSpecialWinActionHiddenMagic;
        // Holds both ways: no announcement without a bomb and no bomb without an announcement.
        ASSERT_EQ(isAnnounced, !model.logic_hiddenMagicSymbols.isEmpty());
        spinsWithBombs += isAnnounced;
    }
    // Keeps the loop from passing merely because no bombs turned up.
    EXPECT_GT(spinsWithBombs, 10);
}
