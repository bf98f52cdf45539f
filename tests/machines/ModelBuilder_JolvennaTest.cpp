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

TEST(JolvennaLamps, TheEighthWinForcesOneGridOfFreeSpins) {
    HeadlessEngine engine;
    ModelLevel model;
    ModelBuilder::initModelStatesAndGameplayUI(kGameplayJolvenna, model);
    model.state_betValue = model.betValue_getMin();
    model.state_linesCount = model.linesCount_getMax();
    SpinSequenceManager::manager().newGameplayLaunched(&model);
    const auto nextSpinGrantsFreeSpins = [&model] {
        SpinSequenceManager::manager().generateNextState(model, true);
        return model.state_isHasWinSpecialAction(kSpecialWinActionFreeSpins);
    };

    completeSpins(7, 10);
    completeSpins(3, 0);
    EXPECT_FALSE(nextSpinGrantsFreeSpins());
    completeSpins(1, 10);
    EXPECT_TRUE(nextSpinGrantsFreeSpins());
    completeSpins(1, 10);
    EXPECT_FALSE(nextSpinGrantsFreeSpins());
    EXPECT_EQ(lampsAfter(0), ".o.o.o.oo.o.o.o.");
}

TEST(JolvennaLamps, OneLampOnEachSideBlinksForEveryWin) {
    completeSpins(3, 10);
    EXPECT_EQ(lampsAfter(0.1f), kDark);
    EXPECT_EQ(lampsAfter(0.25f), "ooo.....ooo.....");
    EXPECT_EQ(lampsAfter(0.25f), kDark);

    ModelBuilder_Jolvenna::resetWinsCounter();
    EXPECT_EQ(lampsAfter(0.25f), kDark);

    completeSpins(2, 10);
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
    EXPECT_EQ(lampsAfter(0), kDark);
}
