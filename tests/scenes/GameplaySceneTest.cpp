/*
 * Plays the slot machines through the real scenes, with grids chosen in advance, and holds the
 * wallet against the bets and wins. A grid is set by force() or spin(), a spin takes its bet at
 * the start, and playOut() carries it through to the payment. The spellbook keeps the auto-spin
 * state and the free spins, which the tests read between steps.
 */
#include <gtest/gtest.h>

#include "app/GameplayUI.h"
#include "core/PlexoraBasicGateway.h"
#include "core/UserStoreManager.h"
#include "dialogs/MsgBoxNode.h"
#include "engine/headless/SilentAudio.h"
#include "scenes/GameplayScene.h"
#include "scenes/RewardLevelUpScene.h"
#include "scenes/SceneManager.h"
#include "slot/SpellbookManager.h"
#include "support/BonusPlayer.h"
#include "support/Machine.h"

namespace {

// So high a level that no level-up interrupts.
const GameSetup kVeteran{.coins = 5'000'000'000, .level = 300};

SpellbookManager& spellbook() {
    return SpellbookManager::manager();
}

// Counts the bets and the wins that the player sees, to hold them against the wallet.
class EveryMachine : public testing::TestWithParam<int> {
protected:
    // Finishes the current spin and carries its result into `expected`. Free spins pass false, as
    // they add their win but cost no bet.
    void settle(bool isPaid) {
        machine.playOut();
        const UserMoney win = machine.model().state_lastWin;
        EXPECT_TRUE(game.shows(win.toString()));
        expected += win.value - (isPaid ? machine.totalBet() : 0);
        ASSERT_EQ(game.coins(), expected);
    }

    Game game{kVeteran};
    Machine machine{game, static_cast<kGameplayId>(GetParam())};
    // Declared last because it needs the game, and so that it reads the balance with the machine
    // already open.
    std::int64_t expected = game.coins();
};

TEST_P(EveryMachine, WalletFollowsBetsAndWins) {
    machine.spin(machine.losingGrid());
    settle(true);
    EXPECT_EQ(machine.model().state_lastWin, 0);

    machine.spin(machine.winningGrid(5));
    settle(true);
    EXPECT_GT(machine.model().state_lastWin, 0);

    // A machine without this feature gives an empty grid, and the part is skipped.
    if (const std::string scatters = machine.gridFor(kSpecialWinActionFreeSpins); !scatters.empty()) {
        machine.spin(scatters);
        settle(true);
        ASSERT_GT(spellbook().getFreeSpinsCount(), 1);
        while (spellbook().getFreeSpinsCount() > 2) spellbook().decFreeSpinsCount();
        // The award was run down to two above, which keeps the test short and still reaches zero.
        // Both free spins win, so a bet wrongly taken would show in the balance.
        for (const int left : {1, 0}) {
            machine.spin(machine.winningGrid(5));
            settle(false);
            ASSERT_EQ(spellbook().getFreeSpinsCount(), left);
        }
    }

    // The number of spins so far differs by machine, so the auto spins are counted from here.
    const int spinsBefore = machine.model().state_spinsCount;
    // The grid must be set before the hold, which starts auto spin and with it the first spin.
    machine.force(machine.winningGrid(5));
    game.hold("btn-spin.png", 0.6);
    for (int spins = 1; spins <= 3; ++spins) {
        game.waitUntil("the next spin", [&] { return machine.model().state_spinsCount == spinsBefore + spins; });
        // Auto spin is stopped while the third spin is still running; after settling it would be
        // too late to prevent a fourth bet.
        if (spins == 3) game.tap("btn-spin-auto.png");
        settle(true);
        // Set before the next automatic spin starts, so the first one wins and the others lose.
        machine.force(machine.losingGrid());
    }
    // Enough time for an unwanted further spin to take its bet.
    game.wait(3);
    EXPECT_EQ(game.coins(), expected);
}

// Range leaves out its end, hence the + 1 to include the last machine.
INSTANTIATE_TEST_SUITE_P(Gameplay, EveryMachine, testing::Range<int>(kGameplayQuenvath, kGameplayGemmora + 1),
                         testing::PrintToStringParamName());

TEST(Gameplay, LastCoinsBuyOneSpinAndThenTheShopOpens) {
    Game game{kVeteran};
    Machine machine{game, kGameplayQuenvath};
    // Exactly one bet, so the wallet is at zero as soon as the reels start.
    UserStoreManager::manager().setCoinsAmount(machine.totalBet());
    machine.spin(machine.losingGrid());
    EXPECT_EQ(game.coins(), 0);
    machine.playOut();

    // Without coins the long press neither turns auto spin on nor opens the shop; only the plain
    // spin below does that.
    game.hold("btn-spin.png", 0.6);
    EXPECT_FALSE(spellbook().isAutoSpinEnabled());
    EXPECT_FALSE(game.find<MsgBoxNode>());
    machine.spin();
    EXPECT_TRUE(game.find<MsgBoxNode>());
    EXPECT_EQ(machine.model().state_spinsCount, 1);
}

TEST(Gameplay, OnlyALongDownwardSwipeSpins) {
    Game game{kVeteran};
    Machine machine{game, kGameplayQuenvath};
    const auto spinsAfter = [&](Vec2 stroke) {
        const Vec2 from{400, 400};
        // The stroke is given in scene coordinates, where y grows upwards, and then converted, so
        // the limit does not depend on the screen's scale.
        game.swipe(game.scene()->toWorld(from), game.scene()->toWorld(from + stroke));
        return machine.model().state_spinsCount;
    };
    machine.force(machine.losingGrid());
    // One stroke is too short, one goes up and one is more sideways than down. With 79 refused and
    // 81 accepted, the limit lies between them.
    for (const Vec2 stroke : {Vec2{0, -79}, Vec2{0, 120}, Vec2{130, -120}}) EXPECT_EQ(spinsAfter(stroke), 0);
    EXPECT_EQ(spinsAfter({0, -81}), 1);
    EXPECT_EQ(spinsAfter({0, -81}), 1) << "the reels are turning";
}

enum Leaving : int { kInMidSpin, kOverABigWin, kByDisconnect };

class LeavingAMachine : public testing::TestWithParam<Leaving> {};

TEST_P(LeavingAMachine, PaysTheWinOnceAndTakesNoFurtherBet) {
    Game game{kVeteran};
    Machine machine{game, kGameplayQuenvath};
    // Worked out before the spin, so that bet and win can be checked apart.
    const std::int64_t afterBet = game.coins() - machine.totalBet();
    // Fills all fifteen cells with one symbol from a winning grid, for a win big enough to bring
    // up "Collect".
    machine.force(std::string(15, machine.winningGrid(5)[5]));
    game.hold("btn-spin.png", 0.6);
    // The win is settled when the spin starts, long before it is paid, so the test knows what
    // leaving must pay.
    const std::int64_t win = machine.model().state_lastSpin.totalWin.value;
    ASSERT_GT(win, 0);
    if (GetParam() == kOverABigWin) game.waitFor("Collect");
    // Nothing is paid yet, even with the big win on show; leaving has to do it.
    ASSERT_EQ(game.coins(), afterBet);

    if (GetParam() != kByDisconnect) {
        game.tap("ui-topbar/btn-close.png");
    } else {
        SceneManager::manager().runSceneDisconnect();
    }
    game.wait(2);
    EXPECT_FALSE(game.scene<GameplayScene>());
    EXPECT_FALSE(spellbook().isAutoSpinEnabled());
    // A second payment would give afterBet + 2 * win, and another automatic bet would give less.
    EXPECT_EQ(game.coins(), afterBet + win);
}

INSTANTIATE_TEST_SUITE_P(Gameplay, LeavingAMachine, testing::Values(kInMidSpin, kOverABigWin, kByDisconnect));

TEST(Gameplay, TheChainThatWinsFreeSpinsUsesNoneOfThem) {
    Game game{kVeteran};
    Machine machine{game, kGameplayOskavir};
    std::string grid = machine.gridFor(kSpecialWinActionFreeSpins);
    ASSERT_FALSE(grid.empty());
    // The first ten cells come from a winning grid and the last five keep the scatters, so one
    // spin both awards free spins and has a win that continues the chain.
    grid.replace(0, 10, machine.winningGrid(), 0, 10);
    machine.spin(grid);
    const LastSpinEventParamsStruct first = machine.model().state_lastSpin;
    ASSERT_FALSE(first.isChainClosed);

    machine.playOut();
    const auto award = std::ranges::find(first.winSpecials, kSpecialWinActionFreeSpins,
                                         [](const SlotWinSpecialStruct& win) { return win.rule.action; });
    ASSERT_NE(award, first.winSpecials.end());
    // The rest of the chain belongs to the paid spin, so the full award must remain and its wins
    // must not count as free-spin wins.
    EXPECT_EQ(spellbook().getFreeSpinsCount(), award->rule.parameter);
    EXPECT_EQ(spellbook().getFreeSpinsWins(), 0);
}

TEST(Gameplay, AutoSpinWaitsUnderABonusGameAndThenGoesOn) {
    Game game{kVeteran};
    Machine machine{game, kGameplayQuenvath};
    machine.force(machine.gridFor(kSpecialWinActionBonusGame));
    game.hold("btn-spin.png", 0.6);
    game.waitFor("Play Bonus");
    // Time in which auto spin could wrongly go on under the window; the count of 1 after the bonus
    // game shows that it did not.
    game.wait(2);
    game.tap("Play Bonus");
    // Both conditions are needed: the machine has to be gone and the targets present before the
    // game can be played.
    game.waitUntil("the bonus game", [&] { return !game.scene<GameplayScene>() && !bonusGameTargets(game).empty(); });

    playBonusGame(game);
    EXPECT_EQ(machine.model().state_spinsCount, 1);
    collectBonusPrize(game);
    // Nothing is pressed here; the second spin has to come from the auto spin that was held back.
    EXPECT_TRUE(game.eventually([&] { return machine.model().state_spinsCount == 2; }, 10));
}

TEST(Gameplay, ALevelUpStopsAutoSpinAndTheSpinStillPays) {
    // The default player starts at level 1, so a little experience, added while the reels turn, is
    // enough for a level-up.
    Game game;
    Machine machine{game, kGameplayQuenvath};
    PlexoraBasicGateway& levels = PlexoraBasicGateway::gateway();
    machine.force(machine.winningGrid());
    game.hold("btn-spin.png", 0.6);
    while (levels.getLevel() == 1) game.scene<GameplayScene>()->Plexora_setExperienceGain(100);
    game.waitForScene<RewardLevelUpScene>();
    EXPECT_FALSE(spellbook().isAutoSpinEnabled());

    machine.playOut();
    // The double button offers the win as a stake, so the interrupted spin did reach its result.
    EXPECT_TRUE(game.shows("btn-double.png"));
    EXPECT_EQ(machine.model().state_spinsCount, 1);
}

TEST(Gameplay, OneBackgroundLoopPlaysWhileTheMachineShows) {
    Game game{kVeteran};
    Machine machine{game, kGameplayVelmaro};
    // Without a loop of its own the machine would prove nothing below.
    ASSERT_NE(GameplayUI::I().soundBackgroundLoop, "");
    EXPECT_EQ(game.audio->loops.size(), 1u);
    game.tap("ui-topbar/btn-close.png");
    game.wait(1);
    EXPECT_TRUE(game.audio->loops.empty());
}

} // namespace
