#include <gtest/gtest.h>

#include "minigames/BonusGameNusqethNode.h"
#include "minigames/BonusGamePlayScene.h"
#include "minigames/DoubleGameNusqethNode.h"
#include "minigames/DoubleGameScene.h"
#include "slot/JackpotSimpleManager.h"
#include "slot/SpinSequenceManager.h"
#include "support/BonusPlayer.h"
#include "support/DoubleGamePlayer.h"
#include "support/Machine.h"

namespace {

// A machine whose bonus game and double-up game are both its own, and a player far from the next level.
class FromTheMachine : public testing::Test {
protected:
    void press(const std::string& caption) {
        game.waitFor(caption);
        game.wait(4);
        game.tap(caption);
    }

    // Plays the bonus game that is opening, and answers its report.
    Game::Fields playAndReturn() {
        const std::int64_t before = game.coins();
        playBonusGame(game);
        Game::Fields report = game.calls("a.bonusgame.complete").back();
        const std::int64_t prize = std::stoll(report["bgcbrc"]) * std::stoi(report["bgcmpu"]);
        collectBonusPrize(game);
        machine.playOut();
        EXPECT_GT(prize, 0);
        EXPECT_EQ(game.coins(), before + prize);
        return report;
    }

    Game game{{.coins = 1'000'000, .level = 60}};
    Machine machine{game, kGameplayNusqeth};
};

TEST_F(FromTheMachine, BothTriggersAndTheDoubleButtonLeadIntoTheirGamesAndBack) {
    machine.spin(machine.gridFor(kSpecialWinActionBonusGame));
    press("Play Bonus");
    game.waitForScene<BonusGamePlayScene>();
    EXPECT_TRUE(game.find<BonusGameNusqethNode>());
    EXPECT_EQ(std::stoi(playAndReturn()["bgcid"]), kBonusGameNusqeth);

    machine.spin(machine.gridFor(kSpecialWinActionJackpot));
    game.waitUntil("the jackpot game", [&] { return game.scene<BonusGamePlayScene>() != nullptr; });
    DealJackpotStruct jackpot; // set only now, as each reply of the backend replaces it
    jackpot.type = DealJackpotStruct::kTypeStandard;
    jackpot.amount = 9'000'000;
    JackpotSimpleManager::manager().setJackpotRecord(kGameplayNusqeth, jackpot);
    game.waitFor("button-jackpot.png");
    EXPECT_EQ(std::stoi(playAndReturn()["bgcjpgpid"]), kGameplayNusqeth);

    machine.spin(machine.winningGrid());
    machine.playOut();
    game.wait(3);
    const std::int64_t win = machine.model().state_lastWin.value;
    const std::int64_t withoutWin = game.coins() - win;
    game.tap("btn-double.png");
    game.waitForScene<DoubleGameScene>();
    EXPECT_TRUE(game.find<DoubleGameNusqethNode>());
    EXPECT_EQ(game.coins(), withoutWin);

    awaitDoubleGameRound(game);
    game.tap(*doubleGameChoices(game).front());
    const bool hasWon = awaitDoubleGameRound(game);
    if (hasWon) game.tap("btn-take-reward.png");
    press(hasWon ? "Collect" : "Close");
    game.waitUntil("the machine", [&] { return machine.isReady(); });
    EXPECT_EQ(game.coins(), withoutWin + (hasWon ? 2 * win : 0));
    EXPECT_FALSE(game.shows("btn-double.png"));
}

TEST(Jackpot, TheLocalBackendBringsOneToWhoeverKeepsBettingHigh) {
    Game game{{.coins = 5'000'000'000, .level = 60}};
    Machine machine{game, kGameplayPellimar};
    const auto isInGame = [&] { return game.scene<BonusGamePlayScene>() != nullptr; };
    for (int spins = 0; spins < 150 && !isInGame(); ++spins) {
        machine.model().state_betValue = machine.model().betValue_getMax();
        // Forced grids keep other games out of the way, but would also cover the one that the backend has sent.
        const SpinSequenceManager& generator = SpinSequenceManager::manager();
        const std::string due = std::to_string(generator.getHighBetSpinsTotal() + 1) + ":1;";
        machine.spin(generator.serverWinSequences_getActiveIdsForServerSync() == due ? "" : machine.losingGrid());
        game.waitUntil("the spin's end", [&] { return isInGame() || (!machine.collect() && machine.isReady()); });
    }
    game.waitFor("button-jackpot.png", 10);
}

TEST(Jackpot, AMachineLeftWhileItsJackpotCelebratesStillPaysTheWheel) {
    Game game{{.coins = 1'000'000, .level = 60}};
    Machine machine{game, kGameplayNusqeth};
    machine.spin(machine.gridFor(kSpecialWinActionJackpot));
    machine.waitFor(SlotMachineNode::kStateShowingSpecial);
    ASSERT_EQ(machine.model().state_lastSpin.totalWin, 0);
    DealJackpotStruct jackpot;
    jackpot.type = DealJackpotStruct::kTypeStandard;
    jackpot.amount = 9'000'000;
    JackpotSimpleManager::manager().setJackpotRecord(kGameplayNusqeth, jackpot);
    const std::int64_t before = game.coins();

    game.tap("ui-topbar/btn-close.png");
    game.wait(2);
    EXPECT_FALSE(game.scene<BonusGamePlayScene>());
    const std::vector<Game::Fields> reports = game.calls("a.bonusgame.complete");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].at("bgcid"), "501");
    EXPECT_EQ(reports[0].at("bgcjpgpid"), "1010");
    const std::int64_t prize = std::stoll(reports[0].at("bgcbrc"));
    EXPECT_GE(prize, 2'000'000) << "the wheel's least";
    EXPECT_EQ(game.coins(), before + prize);
}

} // namespace
