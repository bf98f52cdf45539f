/*
 * Drives one small machine through bets, line counts, fixed cells and cascades, and reads the
 * model back after each step. The fixture SlotRig supplies the model, the spins and the grid as
 * text. That text runs row by row, five cells to a row, with '-' for an empty cell.
 */
#include "slot/ModelLevel.h"
#include "slot/SlotRig.h"

using ModelLevelTest = SlotRig;

TEST_F(ModelLevelTest, BetsStepWithinTheLevelsCap) {
    EXPECT_EQ(model.betValue_getMax(), 20);
    // The cap of 20 times the machine's three lines.
    EXPECT_EQ(model.getMaxAllowTotalBet(), 60);
    EXPECT_EQ(model.betValue_getNext(15, false), 20);
    // The flag lets the step wrap round at the end of the ladder; without it, 0 says that there is
    // no further bet.
    EXPECT_EQ(model.betValue_getNext(20, true), 1);
    EXPECT_EQ(model.betValue_getNext(20, false), 0);
    EXPECT_EQ(model.betValue_getPrev(5, false), 3);
    EXPECT_EQ(model.betValue_getPrev(1, true), 20);
    EXPECT_EQ(model.betValue_getPrev(7, false), 0) << "not on the ladder";

    PlexoraBasicGateway::gateway().setLevel(2);
    EXPECT_EQ(model.betValue_getNext(20, true), 50);
}

TEST_F(ModelLevelTest, LineCountsStepFromTheCurrentOne) {
    // A count of 0 stands for the current one, here 3, so the previous is 2 and the next is none,
    // or 1 when it wraps.
    EXPECT_EQ(model.linesCount_getPrev(0, false), 2);
    EXPECT_EQ(model.linesCount_getNext(0, false), 0);
    EXPECT_EQ(model.linesCount_getNext(0, true), 1);
    EXPECT_EQ(model.linesCount_getNext(1, false), 2);
    EXPECT_EQ(model.linesCount_getPrev(1, true), 3);
}

TEST_F(ModelLevelTest, AnEmptyMachineSpinsToNothing) {
    model = {};
    model.logic_symbolIdScatter = 'S';
    model.logic_scatterTeaseCount = 50;
    open();
    EXPECT_EQ(spin().totalWin, 0);
    EXPECT_EQ(model.getMaxAllowTotalBet(), 0);
    EXPECT_TRUE(model.logic_slotSymbols.isEmpty());
}

TEST_F(ModelLevelTest, ZeroStateAndHiddenMagicCoverACellAndFixingKeepsIt) {
    model.setSymbolIdAtPosition(1, 2, '4');
    model.setFixedSymbolState(1, 2);
    model.setSymbolIdAtPosition(1, 2, '5');
    // The cell is already fixed, so the second call keeps '4' even though the symbol has changed
    // to '5'.
    model.setFixedSymbolState(1, 2);
    EXPECT_EQ(model.getFixedSymbolState(1, 2), '4');

    model.setSlotMachineColumnInZeroState(1, true);
    EXPECT_EQ(model.getSymbolIdAtPosition(1, 2, true), 'Z');
    // Passing false looks beneath the zero state, but not beneath the hidden magic symbol set
    // next.
    EXPECT_EQ(model.getSymbolIdAtPosition(1, 2, false), '5');
    model.setHiddenMagicSymbolAtPosition(1, 2);
    EXPECT_EQ(model.getSymbolIdAtPosition(1, 2, false), 'M');
    EXPECT_EQ(model.getSymbolIdAtPosition(-1, 99, true), kNoSymbol);
}

TEST_F(ModelLevelTest, PushingRightKeepsAllButTheFirstColumnThroughTheNextStep) {
    open();
    spin("123452345634561");
    model.pushSymbolsRight();
    EXPECT_EQ(grid(), "-1234-2345-3456");

    // A further step of the same spin fills only the emptied first column; the full spin after it
    // releases the fixed cells.
    spin("", false);
    EXPECT_THAT(grid(), testing::MatchesRegex("[1-6]1234[1-6]2345[1-6]3456"));
    spin();
    EXPECT_FALSE(model.isFixedSymbolStateExists());
}

TEST_F(ModelLevelTest, ACascadeRemovesTheWinningCellsAndLetsTheOthersFall) {
    pay("11---", 5);
    open();
    spin("234561123445621");

    std::vector<std::tuple<int, int, int>> moves;
    for (const auto& [col, row, toRow] : model.dropWinningSymbols()) moves.emplace_back(col, row, toRow);
    // A target row of -1 marks a removed cell. The pair 11 in row 1 goes, and the cells of row 2
    // above it drop into row 1, so falling means towards row 0.
    EXPECT_EQ(moves, (decltype(moves){{0, 1, -1}, {0, 2, 1}, {1, 1, -1}, {1, 2, 1}}));
    EXPECT_EQ(grid(), "2345645234--621");
    EXPECT_TRUE(model.isFixedSymbolState(0, 1));
    EXPECT_FALSE(model.isFixedSymbolState(0, 2));
}
