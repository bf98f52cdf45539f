/*
 * Tests the lamps that count a machine's wins and the grid of free spins that the eighth win
 * brings. The count, the lamp timer and the armed grid live in static state behind
 * ModelBuilder_Jolvenna, so most steps need no machine, and each test relies on starting with that
 * state untouched. The fixture is there to show what the next generated spin holds.
 */
#include <gtest/gtest.h>

#include "app/GameIds.h"
#include "machines/ModelBuilder_Jolvenna.h"
#include "slot/ModelBuilder.h"
#include "slot/ModelLevel.h"
#include "slot/SpellbookManager.h"
#include "slot/SpinSequenceManager.h"
#include "support/HeadlessEngine.h"

namespace {

constexpr const char* kDark = "................";

void completeSpins(int count, UserMoney win) {
    for (int spin = 0; spin < count; ++spin) ModelBuilder_Jolvenna::spinActionDidCompleteAndWin(win);
}

// The left lamps, then the right ones.
std::string lampsAfter(float seconds) {
    ModelBuilder_Jolvenna::advanceLampTimer(seconds);
    std::string lamps;
    for (int lamp = 0; lamp < ModelBuilder_Jolvenna::kLampsCount; ++lamp)
        lamps += ModelBuilder_Jolvenna::isLampLit(lamp) ? 'o' : '.';
    return lamps;
}

} // namespace

// Machine 1013 at its lowest bet, whose spins show whether the lamps have armed the grid of scatters.
class Jolvenna {
public:
    Jolvenna() {
        ModelBuilder::initModelStatesAndGameplayUI(kGameplayJolvenna, model);
        model.state_betValue = model.betValue_getMin();
        model.state_linesCount = model.linesCount_getMax();
        SpinSequenceManager::manager().newGameplayLaunched(&model);
    }

    bool nextSpinGrantsFreeSpins() {
        SpinSequenceManager::manager().generateNextState(model, true);
        return model.state_isHasWinSpecialAction(kSpecialWinActionFreeSpins);
    }

private:
    // Members are built in the order they are declared, so the engine exists before the
    // constructor's body calls the builder.
    HeadlessEngine engine;
    ModelLevel model;
};

TEST(JolvennaLamps, TheEighthWinForcesOneGridOfFreeSpins) {
    Jolvenna machine;
    completeSpins(7, 10);
    // Spins without a win neither count nor clear the count: after seven wins and three of these,
    // one more win is still the eighth.
    completeSpins(3, 0);
    EXPECT_FALSE(machine.nextSpinGrantsFreeSpins());
    completeSpins(1, 10);
    EXPECT_TRUE(machine.nextSpinGrantsFreeSpins());
    // The ninth win arms nothing, so the forced grid came once.
    completeSpins(1, 10);
    EXPECT_FALSE(machine.nextSpinGrantsFreeSpins());
    EXPECT_EQ(lampsAfter(0), ".o.o.o.oo.o.o.o.");
}

TEST(JolvennaLamps, ABetChangeTakesBackTheArmedGrid) {
    Jolvenna machine;
    completeSpins(8, 10);
    ModelBuilder_Jolvenna::resetWinsCounter();
    EXPECT_FALSE(machine.nextSpinGrantsFreeSpins());
    // In the next test 0.3 seconds are enough for a win to show, so dark lamps here mean that the
    // count is gone.
    EXPECT_EQ(lampsAfter(0.3f), kDark);
}

TEST(JolvennaLamps, OneLampOnEachSideBlinksForEveryWin) {
    completeSpins(3, 10);
    EXPECT_EQ(lampsAfter(0.1f), kDark);
    // The blinking has run for 0.35 seconds by now, and three wins light lamps 0 to 2 on the left
    // and 8 to 10 on the right.
    EXPECT_EQ(lampsAfter(0.25f), "ooo.....ooo.....");
    EXPECT_EQ(lampsAfter(0.25f), kDark);

    ModelBuilder_Jolvenna::resetWinsCounter();
    // The lamps went dark at 0.6 seconds and would be due to shine again at 0.85, so it is the
    // reset that keeps them dark.
    EXPECT_EQ(lampsAfter(0.25f), kDark);

    completeSpins(2, 10);
    // Starting the gameplay drops the two wins before it, which leaves one lamp on each side for
    // the win that follows.
    ModelBuilder_Jolvenna::gameplayStarted();
    completeSpins(1, 10);
    EXPECT_EQ(lampsAfter(0.3f), "o.......o.......");
}

TEST(JolvennaLamps, FreeSpinsChaseTheLampsAndClearTheCount) {
    completeSpins(5, 10);
    SpellbookManager::manager().incFreeSpinsCount(1);
    completeSpins(1, 10);
    EXPECT_EQ(lampsAfter(0.1f), ".o.o.o.oo.o.o.o.");
    EXPECT_EQ(lampsAfter(0.25f), "o.o.o.o..o.o.o.o");

    SpellbookManager::manager().decFreeSpinsCount();
    // No time has passed since the lamps were last lit, so the dark comes from the end of the free
    // spins and from a count that they cleared, despite six wins.
    EXPECT_EQ(lampsAfter(0), kDark);
}
