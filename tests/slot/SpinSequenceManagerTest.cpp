/*
 * The tests check how a spin is decided and drawn: first whether it should win, then a grid that
 * agrees, then the special symbols, the chain and the backend's own pool. Most of them play many
 * spins and look at the frequencies or at the set of results. The rig seeds the random numbers for
 * each test, so the bounds meet the same draws on every run. Parameters are replaced as a whole
 * through setSequenceGenParams, and the spellbook's free spins and boosts are shared state that
 * the generator reads.
 */
#include "backend/HelperLogic.h"
#include "core/UserStoreManager.h"
#include "economy/DealsManager.h"
#include "slot/SlotRig.h"
#include "slot/SpinSequenceManager.h"

using testing::ElementsAre;

namespace {

class SpinSequenceManagerTest : public SlotRig {
protected:
    // Parameters under which the win chance is `chance`, whatever the bet and the history.
    static SequenceGenParams flatChance(float chance) {
        // Only the base chance is left in play, so a test can turn on one weight at a time. The
        // wallet, free spins and the step of the chain still have their say.
        SequenceGenParams params = plainParams();
        params.winChanceBase = chance;
        params.winChanceBetWeight = params.winChanceLinesWeight = 0;
        params.winChanceStreakWeight = params.winChanceFeedback = 0;
        return params;
    }

    double measuredWinChance() {
        // At 20,000 decisions the standard error is at most 0.0036, so the tolerance of 0.012 used
        // below is more than three of them.
        constexpr int kDecisions = 20'000;
        int wins = 0;
        for (int count = 0; count < kDecisions; ++count) wins += generator.generateSequenceWinParams(model);
        return static_cast<double>(wins) / kDecisions;
    }

    // How often each number of the symbol came up.
    std::map<int, int> tally(SymbolId id, int spins) {
        // Counts that never came up have no key. ElementsAre on a fresh tally relies on that,
        // while reading one with [] gives 0 and adds the key.
        std::map<int, int> times;
        for (int count = 0; count < spins; ++count) {
            spin();
            ++times[countOf(id)];
        }
        return times;
    }

    // The symbol gets a weight of 0, so it comes from the special placing and not from the
    // ordinary draw. Three of them award 10 free spins at a multiplier of 1.
    void addTrigger(SymbolId id, int maxCount) {
        ModelBuilder::logic_setSymbol(model, id, "", maxCount, 0);
        ModelBuilder::logic_setSpecialRule(model, id, 3, kSpecialWinActionFreeSpins, {}, 10, 1);
    }
};

} // namespace

TEST_F(SpinSequenceManagerTest, TheWinChanceFollowsEachOfItsInputs) {
    // Each chance starts from 0.5 unless the case sets another base. The third step gives 0.5 x
    // 0.9 x 0.9 = 0.405. The stake is 10 x 3 = 30, so wins of 300 and 1200 are the ten and forty
    // stakes.
    const struct {
        const char* name;
        double chance;
        std::function<void(SequenceGenParams&)> arrange;
    } cases[] = {
        {"lowest bet", 0.6, [&](auto& params) { params.winChanceBetWeight = 0.1f, model.state_betValue = 1; }},
        {"highest bet", 0.4, [&](auto& params) { params.winChanceBetWeight = 0.1f, model.state_betValue = 20; }},
        {"all lines", 0.6, [&](auto& params) { params.winChanceLinesWeight = 0.1f; }},
        {"one line", 0.4, [&](auto& params) { params.winChanceLinesWeight = 0.1f, model.state_linesCount = 1; }},
        {"low wallet", 0.75, [&](auto& params) { params.lowBalanceCoins = 1001; }},
        {"high wallet", 0.25, [&](auto& params) { params.highBalanceCoins = 999; }},
        {"free spin", 0.6, [&](auto&) { model.state_lastSpin.isFreeSpin = true; }},
        {"Gravotte", 0.2, [&](auto&) { model.logic_gameplayId = kGameplayGravotte; }},
        {"third step", 0.405, [&](auto&) { model.state_spinStep = 3; }},
        {"ten stakes won", 0.33, [&](auto&) { model.state_lastSpin.totalWin = 300; }},
        {"forty stakes won", 0.165, [&](auto&) { model.state_lastSpin.totalWin = 1200; }},
        {"feedback", 0.7, [&](auto& params) { params.winChanceBase = 0.8f, params.winChanceFeedback = -0.5f; }},
        {"two losses", 0.6,
         [&](auto& params) {
             params.winChanceStreakWeight = 0.05f;
             // Only the unbroken run of losses at the end counts: 2 x 0.05 on top of 0.5 makes
             // 0.6.
             for (const int win : {5, 5, 5, 0, 0}) generator.fixUserDidWinCoins(win);
         }},
    };
    // The limits of 1001 and 999 in the wallet cases lie one coin either side of this.
    UserStoreManager::manager().setCoinsAmount(1000);
    model.state_spinStep = 1;
    model.state_lastSpin.reset(model, true);
    const ModelLevel plain = model;
    for (const auto& [name, chance, arrange] : cases) {
        // The cases change the shared model, so each starts from the copy. What a case leaves
        // behind in the generator is not undone, but the zero weights of flatChance keep the win
        // history out of the cases that do not ask for it.
        model = plain;
        SequenceGenParams params = flatChance(0.5f);
        arrange(params);
        generator.setSequenceGenParams(params);
        EXPECT_NEAR(measuredWinChance(), chance, 0.012) << name;
    }
}

// The opening grid is drawn while the decay is zero. With the parameters then replaced, a chance
// of 1 must win at once, so nothing unusable may linger in the generator's state.
TEST_F(SpinSequenceManagerTest, ADecayOfZeroDoesNotSpoilTheChanceForGood) {
    SequenceGenParams params = flatChance(0);
    params.winChanceStepDecay = 0;
    generator.setSequenceGenParams(params);
    open();

    generator.setSequenceGenParams(flatChance(1));
    model.state_spinStep = 1;
    EXPECT_TRUE(generator.generateSequenceWinParams(model));
}

// Whether a spin wins is settled before its grid is accepted, so a chance of 0 or 1 must show in
// every result.
TEST_F(SpinSequenceManagerTest, GridsAreRedrawnUntilTheyAgreeWithTheDecision) {
    pay("1----", 1);
    pay("22---", 100);
    open();
    const auto winsUnder = [this](const SequenceGenParams& params) {
        generator.setSequenceGenParams(params);
        std::set<std::int64_t> wins;
        for (int count = 0; count < 100; ++count) wins.insert(spin().coinsWin.value);
        return wins;
    };
    EXPECT_THAT(winsUnder(flatChance(0)), ElementsAre(0));
    // A column holds a symbol only once, so each rule can pay on one line at most: 10 x 1, 10 x
    // 100 or both, but never 20.
    EXPECT_THAT(winsUnder(flatChance(1)), ElementsAre(10, 1000, 1010));

    // A wallet above the limit halves the chance, 2 x 0.5 = 1, so each spin must still win. That
    // only 10 comes up shows that such a wallet is refused the large wins too.
    SequenceGenParams capped = flatChance(2);
    capped.highBalanceCoins = 1;
    UserStoreManager::manager().setCoinsAmount(2);
    EXPECT_THAT(winsUnder(capped), ElementsAre(10));

    // Without rules no grid can satisfy a decision to win, so the redrawing has to give up at some
    // point.
    model.logic_winRules.clear();
    EXPECT_THAT(winsUnder(flatChance(1)), ElementsAre(0)) << "the last attempt stands";
}

TEST_F(SpinSequenceManagerTest, TheOpeningGridIsForShowOnly) {
    pay("-*---", 5);
    model.logic_columnWildExpand[1] = true;
    model.state_lastWin = 7;
    open();
    // Read from the bottom row, column 1 is wild throughout and the centre cell holds an E. The
    // rule above would pay on this grid, yet nothing is won.
    EXPECT_THAT(grid(), testing::MatchesRegex(R"(.\*....\*E...\*...)"));
    // Row 3 lies above the visible grid, and the expanded wild covers it as well.
    EXPECT_EQ(model.getSymbolIdAtPosition(1, 3, false), '*');
    EXPECT_EQ(model.state_lastSpin.totalWin, 0);
    EXPECT_EQ(model.state_lastWin, 0);
    EXPECT_EQ(model.state_spinsCount, 0);

    spin();
    EXPECT_EQ(countOf('*'), 0);
    EXPECT_EQ(model.state_spinsCount, 1);
    // The opening grid counts towards the session's number, though not towards the model's count
    // of spins.
    EXPECT_EQ(generator.getSpinsInGameplay(), 2);
}

TEST_F(SpinSequenceManagerTest, DrawsKeepToTheMachinesLimits) {
    ModelBuilder::logic_setSymbol(model, '7', "", 2, 40);
    ModelBuilder::logic_setSymbol(model, '*', "", 5, 20);
    ModelBuilder::logic_setSymbol(model, 'J', "", 5, 20);
    // Only column 1 has a chance of wilds. It does not come up each time, but when it does the
    // expansion fills all three rows, so the counts seen are 0 and 3.
    model.logic_columnWildChance = {0, 1, 0, 0, 0, 0};
    model.logic_columnWildExpand[1] = true;
    open();

    std::set<int> wildCounts;
    for (int count = 0; count < 200; ++count) {
        spin();
        const std::string cells = grid();
        ASSERT_LE(countOf('7'), 2) << cells;
        ASSERT_EQ(countOf('J'), 0) << cells;
        for (const int col : {0, 2, 3, 4}) {
            // Four different members mean that the column's three cells differ from each other and
            // that none is wild.
            ASSERT_EQ((std::set{cells[col], cells[col + 5], cells[col + 10], '*'}).size(), 4) << cells;
        }
        wildCounts.insert(countOf('*'));
    }
    EXPECT_THAT(wildCounts, ElementsAre(0, 3));
}

TEST_F(SpinSequenceManagerTest, StackedSymbolsComeInRuns) {
    model.logic_isStackedSymbols = true;
    std::string strip;
    for (int count = 0; count < 300; ++count) strip += generator.getNextRandomSymbolId(model);
    // The two ends are left out because the strip may cut a run there.
    for (std::size_t at = 1; at + 1 < strip.size(); ++at) {
        ASSERT_TRUE(strip[at] == strip[at - 1] || strip[at] == strip[at + 1]) << strip;
    }
    // Guards against a strip that passes by repeating a single symbol.
    EXPECT_EQ(std::set(strip.begin(), strip.end()).size(), 6);
}

TEST_F(SpinSequenceManagerTest, AColumnInZeroStatePaysNothingAndTakesNoSymbolInItsBottomRow) {
    pay("111--", 5);
    pay("11---", 1);
    model.logic_columnZeroStateChance[2] = 1;
    SequenceGenParams params = plainParams();
    params.experienceSymbolChance = 1;
    generator.setSequenceGenParams(params);
    open();
    // A chance of 1 does not touch the opening grid.
    EXPECT_FALSE(model.isSlotMachineColumnInZeroState(2));
    // The middle row is all 1s and would pay 5 x 10 = 50, but column 2 is blanked, so only the
    // rule on the first two columns pays: 1 x 10.
    EXPECT_EQ(spin("656561111156565").totalWin, 10);

    for (int count = 0; count < 100; ++count) {
        spin();
        ASSERT_EQ(countOf('E'), 1);
        ASSERT_NE(grid()[2], 'E');
    }
}

// With both chances at 1, each paid spin sets up at least three scatters, and more of them are
// rarer.
TEST_F(SpinSequenceManagerTest, FreeSpinsStopScatterWinsButNotBonusWins) {
    addTrigger('S', 5);
    SequenceGenParams params = plainParams();
    params.scatterChance = params.bonusChance = 1;
    generator.setSequenceGenParams(params);
    open();
    auto scatters = tally('S', 600);
    EXPECT_GT(scatters[3], scatters[4]);
    EXPECT_GT(scatters[4], scatters[5]);
    EXPECT_GT(scatters[5], 0);
    EXPECT_EQ(scatters[0], 0);

    // Nothing in this test takes the free spin off, so all the following spins are free. Fewer
    // than three scatters may still be shown, while the bonus symbol keeps winning.
    spellbook.incFreeSpinsCount(1);
    EXPECT_THAT(tally('S', 300), ElementsAre(testing::Key(0), testing::Key(1), testing::Key(2))) << "near misses";
    addTrigger('B', 3);
    EXPECT_GT(tally('B', 100)[3], 60);
}

// The scatter chance is 0 here and the symbol has no rule, so the one grid with scatters comes
// from the session itself. It falls among spins 9 to 39 after the opening grid, and the next
// hundred bring no other.
TEST_F(SpinSequenceManagerTest, EarlyInASessionOneScatterWinIsSetUpForCertain) {
    ModelBuilder::logic_setSymbol(model, 'S', "", 3, 0);
    open();
    EXPECT_EQ(tally('S', 8)[0], 8);
    EXPECT_EQ(tally('S', 31)[0], 30);
    EXPECT_EQ(tally('S', 100)[0], 100);
}

// A limit of 4 cannot be served. Each spin logs one warning, the opening grid none, and at most
// two scatters are placed although their chance is 1.
TEST_F(SpinSequenceManagerTest, AnImpossibleScatterLimitGivesAWarningAndNearMisses) {
    addTrigger('S', 4);
    SequenceGenParams params = flatChance(0);
    params.scatterChance = 1;
    generator.setSequenceGenParams(params);
    open();
    EXPECT_THAT(tally('S', 200), ElementsAre(testing::Key(0), testing::Key(1), testing::Key(2)));
    EXPECT_THAT(engine.log.warnings, testing::Contains(testing::HasSubstr("scatterSymbols_verbose")).Times(200));
}

TEST_F(SpinSequenceManagerTest, TheVideoSymbolNeedsAVideoAndAPlainSpin) {
    SequenceGenParams params = plainParams();
    params.videoAdSymbolChance = 1;
    generator.setSequenceGenParams(params);
    open();
    EXPECT_EQ(tally('V', 1)[0], 1);

    // Until the host reports a video, even a chance of 1 places nothing.
    engine.host->answer("rewardedVideoDoAction", "1");
    EXPECT_EQ(tally('V', 1)[1], 1);
    spellbook.incFreeSpinsCount(1);
    EXPECT_EQ(tally('V', 1)[0], 1);
    // The free spin is taken off first, so that the boost alone keeps the symbol away.
    spellbook.decFreeSpinsCount();
    spellbook.doBoostActivate(kBoostType2x);
    EXPECT_EQ(tally('V', 1)[0], 1);
}

TEST_F(SpinSequenceManagerTest, APricedDealShowsOnTheOpeningGridAndThenByChance) {
    DealStruct deal;
    deal.id = "deal";
    deal.isFree = false;
    // The deal has to be still running while the test plays, hence a minute from now.
    deal.endTs = static_cast<int>(HelperLogic::tsNow()) + 60;
    deal.bnrUrl = "http://127.0.0.1/banner";
    deal.bnrCrl = "banner.png";
    Engine::files().write(engine.data / "banner.png", "png");
    deal.finalizeSetup();
    DealsManager::manager().setDeal(deal);
    engine.host->answer("isProductsAvailable", "YES");
    open();
    EXPECT_EQ(countOf('D'), 1);
    // The deal symbol's chance is 0 at this point, so what showed on the opening grid was not
    // drawn by chance.
    EXPECT_EQ(tally('D', 1)[0], 1);

    SequenceGenParams params = plainParams();
    params.dealSymbolChance = 1;
    generator.setSequenceGenParams(params);
    EXPECT_EQ(tally('D', 1)[1], 1);
    spellbook.incFreeSpinsCount(1);
    EXPECT_EQ(tally('D', 1)[0], 1);
}

TEST_F(SpinSequenceManagerTest, AChainStaysPaidOrFreeAsItBegan) {
    model.logic_slotMachineType = kSlotMachinePushRightOnWinType;
    open();
    spin();
    // The free spins arrive in the middle of a paid chain. Its next step must stay paid, and only
    // the next new spin may use one.
    spellbook.incFreeSpinsCount(10);
    EXPECT_FALSE(spin("", false).isFreeSpin);
    EXPECT_TRUE(spin().isFreeSpin);
}

// A backend's pool of one symbol makes every grid win, so that only the limit can end the chain.
TEST_F(SpinSequenceManagerTest, AChainThatWinsOnAndOnEndsAtItsLimitAndSettles) {
    constexpr int kOwnBound = 1000; // In place of a limit that does not hold.
    // One token serves both machines because nothing here spends it.
    UserStoreManager::manager().incBoostCounts(kBoostType2x, 1);
    for (const kGameplayId machine : {kGameplayOskavir, kGameplayTuttavel}) {
        useMachine(machine);
        open();
        generator.setServerSpinSequence(machine, 7, "1");
        spellbook.doBoostActivate(kBoostType2x);

        // The amount is copied: spin returns a reference to the model's last spin, which the next
        // step overwrites.
        UserMoney stepsWon = spin().coinsWin;
        while (!model.state_lastSpin.isChainClosed && model.state_spinStep < kOwnBound) {
            if (model.logic_slotMachineType == kSlotMachineCascadeType) {
                model.dropWinningSymbols();
            } else {
                model.pushSymbolsRight();
            }
            stepsWon += spin("", false).coinsWin;
        }
        const LastSpinEventParamsStruct& last = model.state_lastSpin;
        ASSERT_TRUE(last.isChainClosed) << machine;
        EXPECT_EQ(model.state_spinStep, SpinSequenceManager::kMaxChainSteps) << machine;
        // The last step still won, so the chain was closed by the limit and not by a losing grid.
        EXPECT_FALSE(last.winLines.empty()) << machine;
        // The total is the plain sum of the steps. The boost is announced as a special win and not
        // added here.
        EXPECT_EQ(last.totalWin, stepsWon) << machine;
        EXPECT_TRUE(model.state_isHasWinSpecialAction(kSpecialWinActionBoost)) << machine;

        const LastSpinEventParamsStruct& next = spin();
        EXPECT_EQ(model.state_spinStep, 1) << machine;
        EXPECT_EQ(next.totalWin, next.coinsWin) << machine;
    }
}

TEST_F(SpinSequenceManagerTest, ALongSpinComesOnceAfterTwentySteps) {
    const auto longSpinsIn200Asks = [this] {
        int count = 0;
        for (int ask = 0; ask < 200; ++ask) count += generator.isShouldExecLongSpin();
        return count;
    };
    open();
    // With the opening grid this makes twenty steps, one too few.
    for (int count = 0; count < 19; ++count) spin();
    EXPECT_EQ(longSpinsIn200Asks(), 0);
    spin();
    // A single yes in 200 asks shows that the answer uses itself up, and the spin after it does
    // not bring it back.
    EXPECT_EQ(longSpinsIn200Asks(), 1);
    spin();
    EXPECT_EQ(longSpinsIn200Asks(), 0);
}

TEST_F(SpinSequenceManagerTest, TheBackendsPoolStandsInOnItsOwnMachine) {
    open();
    // The byte 0xff is in no pool of the rig, so seeing it proves where a grid came from. It is
    // negative where char is signed, which also tries out any lookup by symbol.
    generator.setServerSpinSequence(kGameplayDrovask, 7, "\xff");
    EXPECT_EQ(generator.getServerSpinSequenceId(kGameplayQuenvath), 0);
    EXPECT_EQ(tally('\xff', 1)[0], 1);

    generator.setServerSpinSequence(kGameplayQuenvath, 7, "\xff");
    EXPECT_EQ(generator.getServerSpinSequenceId(kGameplayQuenvath), 7);
    // A column normally refuses a repeated symbol, which a pool of one cannot avoid, so all 15
    // cells end up alike.
    EXPECT_EQ(tally('\xff', 1)[15], 1) << "after fifty refusals the last draw stands";
}
