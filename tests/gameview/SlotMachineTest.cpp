/*
 * Plays spins with chosen grids on real machines and checks how the reels stop, how lines are
 * shown and when coins are paid. A test usually hands a grid to the machine, waits for a state or
 * plays the spin out, and compares the wallet with a balance read just after the bet was taken.
 * Chains of steps, boosts, videos, bombs and lamps are each tried on a machine that has them. The
 * reels are compared with the model cell by cell through one shared helper.
 */
#include <set>

#include <gtest/gtest.h>

#include "app/GameplayUI.h"
#include "core/UserStoreManager.h"
#include "gameview/SMWinLineWinValueNode.h"
#include "gameview/SlotMachineIconNode.h"
#include "gameview/SlotMachineLineNode.h"
#include "machines/ModelBuilder_Jolvenna.h"
#include "slot/SpinSequenceManager.h"
#include "support/Machine.h"

namespace {

// Plenty of coins for the bets of repeated spins, and a high level.
const GameSetup kVeteran{.coins = 5'000'000'000, .gems = 20, .level = 300};

// The reels show the model's symbols, each in its cell.
void expectReelsMatchModel(const Game& game, const Machine& machine) {
    const ModelLevel& model = machine.model();
    int count = 0;
    for (const SlotMachineIconNode* icon : game.findAll<SlotMachineIconNode>()) {
        const int col = icon->getColIndex();
        const int row = icon->getRowIndex();
        // A column keeps a symbol above the window even at rest; it has no cell in the outcome, so
        // it isn't compared or counted.
        if (row >= model.logic_slotRowsCount) continue;
        ++count;
        EXPECT_EQ(icon->getSymbolId(), model.getSymbolIdAtPosition(col, row, false));
        // The icon's origin is brought into the view's units before it is compared with the cell,
        // so a reel left slightly off its stop fails as well.
        const Vec2 error = machine.view().toLocal(icon->toWorld({})) - machine.view().getCellPosition(col, row);
        EXPECT_NEAR(std::hypot(error.x, error.y), 0, 0.1);
    }
    // Without the count, missing icons would pass, as the loop checks just those it finds.
    EXPECT_EQ(count, model.logic_slotColsCount * model.logic_slotRowsCount);
}

TEST(SlotMachine, ReelsStopFromLeftToRightOnTheOutcome) {
    Game game{kVeteran};
    Machine machine{game, kGameplayQuenvath};
    for (int spins = 0; spins < 4; ++spins) {
        machine.spin(machine.losingGrid());
        const auto rightToLeft = game.findAll<SlotMachineLineNode>();
        game.waitUntil("the last reel", [&] {
            // The list runs from the right, so reels still turning must come before those at rest.
            // A reel that stops ahead of one on its left breaks the partition at that moment; the
            // condition is polled, so this is checked all through the spin.
            EXPECT_TRUE(std::ranges::is_partitioned(rightToLeft, &SlotMachineLineNode::getIsSpiningInProcess));
            return machine.isReady();
        });
        expectReelsMatchModel(game, machine);
    }
}

// Whether the reels turn upwards.
class ReelStrip : public testing::TestWithParam<bool> {};

TEST_P(ReelStrip, TwelveCellsBringABlurredSymbolForEachCellAboveTheWindowAndEndOnTheOutcome) {
    Game game{kVeteran};
    Machine machine{game, kGameplayQuenvath};
    const int rows = machine.model().logic_slotRowsCount;
    constexpr int kLength = 12;
    // Sets the direction of column 0 alone, the one reel that is spun here; it has to be set
    // before the spin starts.
    GameplayUI::I().columnSpinReversed[0] = GetParam() ? 1 : 0;
    const auto firstColumn = [&] {
        std::vector<SlotMachineIconNode*> icons = game.findAll<SlotMachineIconNode>();
        std::erase_if(icons, [](const SlotMachineIconNode* icon) { return icon->getColIndex() != 0; });
        return icons;
    };
    // An icon sits two levels below its reel. The cast and the assertion catch a change in that
    // nesting.
    auto* reel = dynamic_cast<SlotMachineLineNode*>(firstColumn().front()->parent()->parent());
    ASSERT_TRUE(reel);

    reel->doSpinWithLength(kLength);
    std::multiset<int> strip;
    for (const SlotMachineIconNode* icon : firstColumn()) {
        // Counts the passing symbols above the window: with three rows and a length of 12 they
        // fill rows 3 to 11, nine in number. The tag of -1 sets them apart from the others in the
        // column.
        if (icon->getRowIndex() >= rows && icon->getRowIndex() < kLength && icon->tag() == -1) {
            strip.insert(icon->getRowIndex());
        }
    }
    EXPECT_EQ(strip.size(), static_cast<std::size_t>(kLength - rows));
    // Turning the multiset into a set removes repeated rows, so equal sizes mean that no row holds
    // two symbols.
    EXPECT_EQ(std::set(strip.begin(), strip.end()).size(), strip.size());

    game.waitUntil("the reel", [&] { return !reel->getIsSpiningInProcess(); });
    game.wait(0.2);
    // The strip must be gone by now, leaving the visible rows and the one spare symbol above them.
    EXPECT_EQ(firstColumn().size(), static_cast<std::size_t>(rows + 1));
    expectReelsMatchModel(game, machine);
}

INSTANTIATE_TEST_SUITE_P(, ReelStrip, testing::Bool(), [](const auto& info) { return info.param ? "Up" : "Down"; });

TEST(SlotMachine, ACascadePaysOnlyWhenAStepBringsNoWin) {
    Game game{kVeteran};
    Machine machine{game, kGameplayTuttavel};
    machine.spin(machine.winningGrid(5));
    // Read after the spin has begun, so the bet is already off and any later rise is a win.
    const std::int64_t afterBet = game.coins();

    // The first step has won by now, yet the coins must not move until the whole cascade is over.
    game.waitUntil("the second step", [&] { return machine.model().state_spinStep == 2; });
    EXPECT_EQ(game.coins(), afterBet);
    machine.playOut();
    EXPECT_EQ(game.coins(), afterBet + machine.model().state_lastWin.value);
    expectReelsMatchModel(game, machine);
}

// A backend's pool of one symbol, in which every grid wins.
class EndlessChain : public testing::TestWithParam<kGameplayId> {};

TEST_P(EndlessChain, EndsAtItsLimitPaysEachStepOnceAndLetsTheNextSpinGo) {
    constexpr double kOwnBound = 900; // Seconds: some fifty steps of a line or three, and a big win.
    Game game{kVeteran};
    Machine machine{game, GetParam()};
    const ModelLevel& model = machine.model();
    machine.model().state_linesCount = 3; // The middle, top and bottom rows, so that a cascade's new top row wins.

    // A sequence made of a single symbol refills each step with that symbol, so the chain would go
    // on without its limit. It is set before the spin, as the steps draw on it.
    SpinSequenceManager::manager().setServerSpinSequence(GetParam(), 7, std::string(1, model.logic_symbolsPool[0]));
    machine.spin(machine.winningGrid(5));
    const std::int64_t afterBet = game.coins();

    int steps = 0;
    std::int64_t stepsWon = 0;
    game.waitUntil(
        "the end of the chain",
        [&] {
            // The wait polls many times within a step, so a step's win is added only when the step
            // number changes. This gives a sum that doesn't depend on the machine's own total.
            if (model.state_spinStep != steps) {
                steps = model.state_spinStep;
                stepsWon += model.state_lastSpin.coinsWin.value;
            }
            machine.collect();
            return machine.isReady();
        },
        kOwnBound);
    EXPECT_EQ(steps, SpinSequenceManager::kMaxChainSteps);
    EXPECT_EQ(game.coins(), afterBet + stepsWon);
    // The last win must hold the total of the chain, not the win of its final step.
    EXPECT_EQ(model.state_lastWin, stepsWon);

    machine.spin(machine.losingGrid());
    machine.playOut();
    // The step count starts again from 1, and the losing spin changes the balance by its bet
    // alone, so nothing of the chain is left over or paid late.
    EXPECT_EQ(model.state_spinStep, 1);
    EXPECT_EQ(game.coins(), afterBet + stepsWon - machine.totalBet());
    expectReelsMatchModel(game, machine);
}

INSTANTIATE_TEST_SUITE_P(, EndlessChain, testing::Values(kGameplayOskavir, kGameplayTuttavel),
                         testing::PrintToStringParamName());

TEST(SlotMachine, ATapCutsTheLinesOfAChainShortWithoutChangingTheWin) {
    Game game{kVeteran};
    Machine machine{game, kGameplayTuttavel};
    // One symbol in all cells makes several lines win at once, which the assertion on the count
    // makes sure of.
    machine.spin(std::string(machine.losingGrid().size(), machine.losingGrid().front()));
    machine.waitFor(SlotMachineNode::kStateShowingOneLine);
    // A reference, so the checks after the tap read the current state; the number of lines is
    // copied beforehand for comparison.
    const LastSpinEventParamsStruct& spin = machine.model().state_lastSpin;
    const std::size_t lines = spin.winLines.size();
    ASSERT_GT(lines, 1u);

    game.tap("btn-spin-continue.png");
    // The tap stops the show at the first line, but the list of won lines must stay whole.
    EXPECT_EQ(spin.winLinesCompleted.size(), 1u);
    EXPECT_EQ(spin.winLines.size(), lines);
}

TEST(SlotMachine, LinesShowTogetherOnceAndThenInTurnsForEver) {
    Game game{kVeteran};
    Machine machine{game, kGameplayQuenvath};
    machine.model().state_linesCount = 2;
    // Fifteen cells, five columns by three rows, of one symbol: both lines in play win.
    machine.spin(std::string(15, machine.losingGrid().front()));
    machine.waitFor(SlotMachineNode::kStateShowingAllLines);
    const std::int64_t paid = game.coins();

    std::vector<std::size_t> linesLeft;
    game.waitUntil("two rounds", [&] {
        const std::size_t left = machine.model().state_lastSpin.winLinesCompleted.size();
        const bool isShowing = game.find<SMWinLineWinValueNode>();
        // Records a count when it differs from the last one, and only while an amount is on
        // screen, so repeated polls of the same line add nothing.
        if (isShowing && (linesLeft.empty() || linesLeft.back() != left)) linesLeft.push_back(left);
        // Once a single line's amount has been seen, the state that shows the lines together must
        // not return.
        EXPECT_TRUE(linesLeft.empty() || machine.view().getState() != SlotMachineNode::kStateShowingAllLines);
        return linesLeft.size() == 4;
    });
    EXPECT_EQ(linesLeft, (std::vector<std::size_t>{2, 1, 2, 1}));
    // The lines are shown again and again, but the win was paid before the first round.
    EXPECT_EQ(game.coins(), paid);
}

// On a screen of 1280 x 720 a line's amount must read at a glance, in the big-win screen's gold figures.
TEST(SlotMachine, ALinesAmountReadsAtAGlance) {
    Game game{kVeteran};
    Machine machine{game, kGameplayQuenvath};
    machine.spin(machine.winningGrid(5));
    machine.waitFor(SlotMachineNode::kStateShowingOneLine);

    const auto* amount = game.find<SMWinLineWinValueNode>();
    ASSERT_TRUE(amount);
    const auto figures = game.findAll("reward/char-0.png");
    // The same figure may be drawn elsewhere on the screen, so this climbs the parents of each
    // until it meets the amount's node or runs out. It looks for zeros, so the amount has to
    // contain one.
    const auto onPlate = std::ranges::find_if(figures, [&](const Node* figure) {
        while (figure && figure != amount) figure = figure->parent();
        return figure != nullptr;
    });
    ASSERT_NE(onPlate, figures.end()) << "the amount is in gold figures";
    // The distance between the figure's bottom and top in the world, which includes the scaling of
    // the plate around it.
    const float height = (*onPlate)->toWorld({0, (*onPlate)->height()}).y - (*onPlate)->toWorld({}).y;
    EXPECT_GE(std::abs(height), 36);
}

// Tarquell dims the symbols that don't win; the deal's countdown goes with its bag and comes back after the show.
TEST(SlotMachine, AnOffersBadgeFadesWithItsSymbol) {
    Game game{kVeteran};
    Machine machine{game, kGameplayTarquell};
    std::string grid = machine.winningGrid(3);
    // Puts the deal in the last cell, where it must leave the win of three intact.
    grid.back() = machine.model().logic_symbolIdDeal;
    machine.spin(grid);
    machine.waitFor(SlotMachineNode::kStateShowingAllLines);
    game.wait(0.5);

    const auto badgeOpacity = [&] {
        const Node* plate = game.find("slot-icon-reward-back.png");
        // With no plate on screen this gives -1, which matches neither expected opacity, so a
        // missing badge fails instead of passing for a faded one.
        return plate ? plate->opacity() : -1;
    };
    EXPECT_EQ(badgeOpacity(), GameplayUI::I().winIconsOpacity);

    machine.playOut();
    // A losing grid this time, so nothing is dimmed and the badge must be fully opaque.
    grid = machine.losingGrid();
    grid.back() = machine.model().logic_symbolIdDeal;
    machine.spin(grid);
    machine.playOut();
    EXPECT_EQ(badgeOpacity(), 255);
}

TEST(SlotMachine, ABoostMultipliesOneWinAndIsUsedUp) {
    Game game{kVeteran};
    // Exactly one boost is held, so a count of 0 at the end means it was used once.
    UserStoreManager::manager().setBoostCounts(kBoostType3x, 1);
    UserStoreManager::manager().setBoostCounts(kBoostType5x, 0);
    Machine machine{game, kGameplayQuenvath};
    game.tap("btn-boosts.png");
    game.wait(0.5);
    game.tap("btn-use.png");
    EXPECT_TRUE(game.shows("btn-boosts-3x.png"));

    machine.spin(machine.winningGrid());
    // Worked out before the win is paid: totalWin is the win without the boost, so a win of 100
    // has to add 300 to the balance.
    const std::int64_t boosted = game.coins() + 3 * machine.model().state_lastSpin.totalWin.value;
    machine.playOut();
    EXPECT_EQ(game.coins(), boosted);
    EXPECT_EQ(UserStoreManager::manager().getBoostCounts(kBoostType3x), 0);
    EXPECT_FALSE(game.shows("btn-boosts-3x.png"));
}

TEST(SlotMachine, AVideoPaysThoughItsCellIsRedrawnMeanwhile) {
    Game game{kVeteran};
    Machine machine{game, kGameplayQuenvath};
    std::string grid = machine.losingGrid();
    // Index 7 of the 15 cells is the middle one, column 2 and row 1, whether the grid is counted
    // by rows (1 * 5 + 2) or by columns (2 * 3 + 1). The tap below aims at that cell.
    grid[7] = machine.model().logic_symbolIdVideoAd;
    machine.spin(grid);
    machine.playOut();
    const auto wealth = [&] {
        // The reward may be coins, bonus points or a boost, so the amounts are simply added up:
        // the sum has no unit, and just its rise counts.
        std::int64_t sum = game.coins() + game.bonusPoints();
        for (const kBoostType type : {kBoostType2x, kBoostType3x, kBoostType5x}) {
            sum += UserStoreManager::manager().getBoostCounts(type);
        }
        return sum;
    };
    const std::int64_t before = wealth();

    game.tapAt(machine.view().toWorld(machine.view().getCellPosition(2, 1)));
    // Redraws the cells right after the tap, while the video is under way; the reward must not
    // depend on the icon that was tapped.
    machine.view().redrawCurrentIconsStates();
    EXPECT_TRUE(game.eventually([&] { return wealth() > before; }, 20));
}

TEST(SlotMachine, BombsHideTheWinUntilTheyHaveGoneOff) {
    Game game{kVeteran};
    Machine machine{game, kGameplayDontasco};
    for (machine.spin(machine.winningGrid());
         !machine.model().state_isHasWinSpecialAction(kSpecialWinActionHiddenMagic);
         machine.spin(machine.winningGrid())) {
        machine.playOut();
    }
    machine.waitFor(SlotMachineNode::kStateShowingSpecial);
    // The model knows the win before the bombs go off; its text must be missing from the screen
    // until then.
    const std::string win = machine.model().state_lastWin.toString();
    EXPECT_FALSE(game.shows(win));

    machine.playOut();
    EXPECT_TRUE(game.shows(win));
    expectReelsMatchModel(game, machine);
}

TEST(SlotMachine, LampsCountWinsUntilTheBetChanges) {
    Game game{kVeteran};
    Machine machine{game, kGameplayJolvenna};
    const auto litLamps = [&] {
        int lit = 0;
        for (int index = 0; index < ModelBuilder_Jolvenna::kLampsCount; ++index) {
            lit += machine.view().getOverlayerSpriteByIndex(index)->isVisible();
        }
        return lit;
    };
    machine.spin(machine.winningGrid());
    machine.playOut();
    // Polled, as the two lamps need to be lit together at just some moment within 0.6 s.
    EXPECT_TRUE(game.eventually([&] { return litLamps() == 2; }, 0.6));

    game.tap("btn-bet-dec.png");
    // The reverse check: no lamp may light at any moment in the 0.6 s after the bet changes.
    EXPECT_FALSE(game.eventually([&] { return litLamps() > 0; }, 0.6));
    // Takes one overlay away and lets the scene run on. No expectation follows; what is tried is
    // that the machine copes with the gap.
    machine.view().getOverlayerSpriteByIndex(3)->remove();
    game.wait(0.6);
}

} // namespace
