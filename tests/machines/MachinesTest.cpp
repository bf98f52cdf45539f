/*
 * Builds the slot machines one after another and holds each against a table of figures and a set
 * of general rules. A build fills a model of its own and the process-wide GameplayUI, so a check
 * may read both, but the latter only until the next build. The last test looks closer at three
 * machines and compares their paytable rows word for word.
 */
#include <algorithm>
#include <set>

#include <gmock/gmock.h>

#include "app/GameplayUI.h"
#include "slot/LinesManager.h"
#include "slot/ModelBuilder.h"
#include "slot/ModelLevel.h"
#include "support/HeadlessEngine.h"

namespace {

// What one machine must add up to. The columns and rows also serve the other tests as the bounds
// for its lines and patterns.
struct Figures {
    kGameplayId id;
    int columns;
    int rows;
    int lines;
    // The length of the pool string, in which a symbol counts as often as it occurs, so a changed
    // weight changes this number.
    std::size_t pool;
    std::size_t rules;
    int payouts; // of all its rules together
};

// A slip in a weight or a payout changes a machine's odds, and shows here.
constexpr Figures kCatalogue[] = {
    {.id = kGameplayQuenvath, .columns = 5, .rows = 3, .lines = 30, .pool = 114, .rules = 31, .payouts = 5755},
    {.id = kGameplayDrovask, .columns = 5, .rows = 3, .lines = 40, .pool = 116, .rules = 31, .payouts = 6791},
    {.id = kGameplayPellimar, .columns = 5, .rows = 3, .lines = 40, .pool = 122, .rules = 34, .payouts = 7208},
    {.id = kGameplayZindelo, .columns = 5, .rows = 4, .lines = 50, .pool = 114, .rules = 32, .payouts = 5516},
    {.id = kGameplayTarquell, .columns = 5, .rows = 3, .lines = 243, .pool = 66, .rules = 31, .payouts = 8379},
    {.id = kGameplayHollibrin, .columns = 5, .rows = 4, .lines = 50, .pool = 67, .rules = 31, .payouts = 6225},
    {.id = kGameplayGravotte, .columns = 3, .rows = 3, .lines = 27, .pool = 153, .rules = 38, .payouts = 1885},
    {.id = kGameplayVelmaro, .columns = 5, .rows = 3, .lines = 24, .pool = 95, .rules = 40, .payouts = 4316},
    {.id = kGameplayBramblo, .columns = 5, .rows = 3, .lines = 24, .pool = 98, .rules = 40, .payouts = 4316},
    {.id = kGameplayNusqeth, .columns = 5, .rows = 3, .lines = 50, .pool = 122, .rules = 34, .payouts = 4475},
    {.id = kGameplayGrevholm, .columns = 5, .rows = 3, .lines = 50, .pool = 126, .rules = 35, .payouts = 8130},
    {.id = kGameplayPumbrel, .columns = 5, .rows = 3, .lines = 24, .pool = 95, .rules = 40, .payouts = 4316},
    {.id = kGameplayJolvenna, .columns = 5, .rows = 3, .lines = 40, .pool = 126, .rules = 35, .payouts = 8130},
    {.id = kGameplayOskavir, .columns = 5, .rows = 3, .lines = 50, .pool = 101, .rules = 24, .payouts = 2641},
    {.id = kGameplayRosquin, .columns = 5, .rows = 4, .lines = 80, .pool = 61, .rules = 30, .payouts = 3004},
    {.id = kGameplayDontasco, .columns = 5, .rows = 3, .lines = 40, .pool = 108, .rules = 31, .payouts = 5953},
    {.id = kGameplayTuttavel, .columns = 5, .rows = 3, .lines = 50, .pool = 53, .rules = 20, .payouts = 2312},
    {.id = kGameplayYulbrand, .columns = 6, .rows = 4, .lines = 50, .pool = 106, .rules = 36, .payouts = 6103},
    {.id = kGameplayHarpello, .columns = 5, .rows = 3, .lines = 50, .pool = 114, .rules = 28, .payouts = 6695},
    {.id = kGameplayGyrolet, .columns = 5, .rows = 3, .lines = 40, .pool = 124, .rules = 34, .payouts = 8058},
    {.id = kGameplayTrapezzo, .columns = 5, .rows = 4, .lines = 50, .pool = 57, .rules = 28, .payouts = 9797},
    {.id = kGameplayElwenna, .columns = 5, .rows = 3, .lines = 40, .pool = 124, .rules = 31, .payouts = 11184},
    {.id = kGameplayRoarix, .columns = 5, .rows = 3, .lines = 40, .pool = 124, .rules = 31, .payouts = 7983},
    {.id = kGameplayGemmora, .columns = 5, .rows = 3, .lines = 50, .pool = 108, .rules = 28, .payouts = 9802},
};

class Machines : public testing::Test {
protected:
    // Resets the shared GameplayUI before the builder writes to it, so that nothing of the machine
    // built before stays behind. The model is the caller's own, while GameplayUI goes on
    // describing the machine built last.
    static ModelLevel build(kGameplayId id) {
        GameplayUI::I().initDefaults(id);
        ModelLevel model;
        ModelBuilder::initModelStatesAndGameplayUI(id, model);
        return model;
    }

    // Runs the check straight after each build, while GameplayUI still belongs to the same
    // machine.
    static void forEachMachine(const std::function<void(const ModelLevel&, const Figures&)>& check) {
        for (const Figures& figures : kCatalogue) {
            // Adds the machine's id to each failure inside the check, which could not be told
            // apart otherwise, as all machines share the same expectations.
            SCOPED_TRACE(figures.id);
            check(build(figures.id), figures);
        }
    }

    // Made anew for each test and before its body runs, so the engine is in place by the first
    // build.
    HeadlessEngine engine;
};

// Writes out, in the model's order, each rule whose pattern holds the symbol at any place. A rule
// of pattern "11-" that pays 4 and takes no wild becomes "11- 4 no wild".
std::vector<std::string> rulesOf(const ModelLevel& model, SymbolId id) {
    std::vector<std::string> rules;
    for (const auto& rule : model.logic_winRules) {
        if (rule.pattern.find(id) == std::string::npos) continue;
        rules.push_back(rule.pattern + " " + std::to_string(rule.payout) + (rule.isWildAllowed ? "" : " no wild"));
    }
    return rules;
}

} // namespace

TEST_F(Machines, KeepTheirGridsWeightsAndPayouts) {
    forEachMachine([](const ModelLevel& model, const Figures& figures) {
        int payoutsSum = 0;
        // Sums the payouts over the same rules that are counted below, so a changed payout shows
        // even where the number of rules stays the same.
        for (const auto& rule : model.logic_winRules) payoutsSum += rule.payout;

        EXPECT_EQ(model.logic_slotColsCount, figures.columns);
        EXPECT_EQ(model.logic_slotRowsCount, figures.rows);
        EXPECT_EQ(model.getTotalLinesCount(), figures.lines);
        EXPECT_EQ(model.logic_symbolsPool.size(), figures.pool);
        EXPECT_EQ(model.logic_winRules.size(), figures.rules);
        EXPECT_EQ(payoutsSum, figures.payouts);
    });
}

TEST_F(Machines, EveryLineOnOfferRunsThroughTheGrid) {
    forEachMachine([](const ModelLevel& model, const Figures& figures) {
        EXPECT_TRUE(std::ranges::is_sorted(model.logic_linesCountVariants));
        // Lines are numbered from 1, so the last one on offer has the number of the total itself.
        for (int number = 1; number <= figures.lines; ++number) {
            // A line names one row for each column. On a grid of 5 by 3 that is five entries, each
            // below 3.
            EXPECT_THAT(LinesManager::manager().getLineRuleByLineNumber(number).rows,
                        testing::AllOf(testing::SizeIs(figures.columns), testing::Each(testing::Lt(figures.rows))));
        }
    });
}

TEST_F(Machines, EveryWinCanBeDrawnAndEverySymbolShown) {
    forEachMachine([](const ModelLevel& model, const Figures& figures) {
        // A pattern may hold the id that stands for any symbol besides those of the pool, so both
        // count as drawable.
        const std::string drawable = model.logic_symbolsPool + model.logic_symbolIdAny;
        std::set<std::string> patterns;
        for (const auto& rule : model.logic_winRules) {
            // std::ssize gives a signed length, which compares with the int of the table without
            // mixing signs.
            EXPECT_EQ(std::ssize(rule.pattern), figures.columns);
            EXPECT_EQ(rule.pattern.find_first_not_of(drawable), std::string::npos) << rule.pattern;
            // insert() reports false for a pattern that is already in the set, so two rules for
            // the same picture fail here.
            EXPECT_TRUE(patterns.insert(rule.pattern).second) << rule.pattern;
        }
        for (const auto& rule : model.logic_specialRules)
            EXPECT_TRUE(model.logic_symbolsParams.contains(rule.symbolId));
        for (const auto& icon : model.logic_paytableIcons) {
            EXPECT_TRUE(model.logic_symbolsParams.contains(icon.symbolId));
            // Pages may run up to the count itself, so an icon on page 3 of 3 passes.
            EXPECT_LE(icon.page, model.logic_rulesbookPagesCount);
        }
    });
}

TEST_F(Machines, OnlyCascadesDropTheirSymbolsAndGoWithoutExperience) {
    forEachMachine([](const ModelLevel& model, const Figures& figures) {
        // Both sides of each comparison below are bools, so the rule holds in both directions:
        // these two machines must have the trait, and the others must not.
        const bool isCascade = figures.id == kGameplayTuttavel || figures.id == kGameplayTrapezzo;
        for (SymbolId id : model.logic_symbolsPool) EXPECT_EQ(model.isDropAnimationForSymbolExists(id), isCascade);
        EXPECT_EQ(model.logic_symbolIdExperience == kNoSymbol, isCascade);
        EXPECT_EQ(GameplayUI::I().spinEaseType == kSpinEasePlain, isCascade);
    });
}

TEST_F(Machines, PaytableRowsUnfoldLongestFirst) {
    using testing::ElementsAre;
    // Six columns give runs from the left of six symbols down to two, and the payout falls with
    // the length.
    EXPECT_THAT(rulesOf(build(kGameplayYulbrand), '8'),
                ElementsAre("888888 1500", "88888- 600", "8888-- 150", "888--- 50", "88---- 10"));
    // This machine pays from either side, so the shorter runs come in pairs. The full row reads
    // the same both ways and is listed once, since no pattern may occur twice.
    EXPECT_THAT(rulesOf(build(kGameplayBramblo), '8'),
                ElementsAre("88888 1000", "8888- 400", "-8888 400", "888-- 100", "--888 100"));
    // Here the place of the symbol doesn't matter: two of them fit three columns in three ways,
    // and so does one. Only the full row lets a wild stand in.
    EXPECT_THAT(rulesOf(build(kGameplayGravotte), '1'),
                ElementsAre("111 5", "11- 4 no wild", "1-1 4 no wild", "-11 4 no wild", "1-- 2 no wild",
                            "-1- 2 no wild", "--1 2 no wild"));
}
