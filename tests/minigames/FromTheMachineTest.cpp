/*
 * Checks the way from a spin into a bonus, jackpot or double-up game and back, by the wallet and
 * the reported fields. A forced grid brings the wanted win, the game is played, and the balance
 * from before it plus the reported prize must match the balance after. The jackpot tests go on to
 * a machine that is left early and a wheel whose scene is replaced by a server reply; both rest on
 * expectOneWheelPaid(), which wants a single report and a single payment.
 */
#include <gtest/gtest.h>

#include "backend/SyncManager.h"
#include "core/UserStoreManager.h"
#include "engine/MenuItem.h"
#include "minigames/BonusGameNusqethNode.h"
#include "minigames/BonusGamePlayScene.h"
#include "minigames/DoubleGameNusqethNode.h"
#include "minigames/DoubleGameScene.h"
#include "slot/JackpotSimpleManager.h"
#include "slot/SpinSequenceManager.h"
#include "support/BonusPlayer.h"
#include "support/DoubleGamePlayer.h"
#include "support/Machine.h"
#include "support/Replies.h"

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
        // The report holds the coins before the multiplier: 1,500 with a multiplier of 2 put 3,000
        // into the wallet.
        const std::int64_t prize = std::stoll(report["bgcbrc"]) * std::stoi(report["bgcmpu"]);
        collectBonusPrize(game);
        // Lets the machine finish after the return, so that coins it still owes would show in the
        // comparison.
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
    // A win of 600, say, is in the wallet by now; taking it off gives the balance that must show
    // once the button has staked it.
    const std::int64_t withoutWin = game.coins() - win;
    game.tap("btn-double.png");
    game.waitForScene<DoubleGameScene>();
    EXPECT_TRUE(game.find<DoubleGameNusqethNode>());
    EXPECT_EQ(game.coins(), withoutWin);

    awaitDoubleGameRound(game);
    game.tap(*doubleGameChoices(game).front());
    // Another round is offered after a win alone, so the answer tells how the first one ended.
    const bool hasWon = awaitDoubleGameRound(game);
    if (hasWon) game.tap("btn-take-reward.png");
    press(hasWon ? "Collect" : "Close");
    game.waitUntil("the machine", [&] { return machine.isReady(); });
    // A win of 600 comes back as 1,200, a lost one as nothing.
    EXPECT_EQ(game.coins(), withoutWin + (hasWon ? 2 * win : 0));
    // The win has been staked, so it must not be on offer again.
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
        // After 12 high-bet spins the next is the 13th, so a win due now reads 13:1;. An empty
        // grid then lets it through.
        const std::string due = std::to_string(generator.getHighBetSpinsTotal() + 1) + ":1;";
        machine.spin(generator.serverWinSequences_getActiveIdsForServerSync() == due ? "" : machine.losingGrid());
        // collect() runs at each poll and takes what is there to collect; the spin counts as over
        // when nothing is left and the machine is ready.
        game.waitUntil("the spin's end", [&] { return isInGame() || (!machine.collect() && machine.isReady()); });
    }
    game.waitFor("button-jackpot.png", 10);
}

// The prize of the one jackpot wheel that the machine has reported, and that has come into the wallet since `before`.
std::int64_t expectOneWheelPaid(const Game& game, kGameplayId machine, std::int64_t before) {
    const std::vector<Game::Fields> reports = game.calls("a.bonusgame.complete");
    EXPECT_EQ(reports.size(), 1u);
    // EXPECT does not stop the function, and ASSERT cannot be used in one that returns a value, so
    // this guards reports[0].
    if (reports.size() != 1) return 0;
    EXPECT_EQ(reports[0].at("bgcid"), "501");
    EXPECT_EQ(reports[0].at("bgcjpgpid"), std::to_string(machine));
    EXPECT_NE(reports[0].at("bgcjpid"), "999") << "a consolation, though the machine has a jackpot";
    const std::int64_t prize = std::stoll(reports[0].at("bgcbrc"));
    EXPECT_EQ(game.coins(), before + prize);
    return prize;
}

TEST(Jackpot, AMachineLeftWhileItsJackpotCelebratesStillPaysTheWheel) {
    Game game{{.coins = 1'000'000, .level = 60}};
    Machine machine{game, kGameplayNusqeth};
    machine.spin(machine.gridFor(kSpecialWinActionJackpot));
    machine.waitFor(SlotMachineNode::kStateShowingSpecial);
    // With no win of its own, the spin adds nothing to the wallet that could pass for the wheel's
    // prize.
    ASSERT_EQ(machine.model().state_lastSpin.totalWin, 0);
    DealJackpotStruct jackpot;
    jackpot.type = DealJackpotStruct::kTypeStandard;
    jackpot.amount = 9'000'000;
    JackpotSimpleManager::manager().setJackpotRecord(kGameplayNusqeth, jackpot);
    // Taken after the bet has been paid, so the difference is the prize alone.
    const std::int64_t before = game.coins();

    game.tap("ui-topbar/btn-close.png");
    game.wait(2);
    // No wheel is on screen, yet its prize must be paid and reported.
    EXPECT_FALSE(game.scene<BonusGamePlayScene>());
    EXPECT_GE(expectOneWheelPaid(game, kGameplayNusqeth, before), 2'000'000) << "the wheel's least";
}

// A moment of the jackpot wheel, from when its scene has come, and a reply of the server that then replaces the scenes.
struct WheelCut {
    const char* name;
    // A plain function pointer: the lambdas in the table convert to it because they capture
    // nothing.
    void (*reach)(Game&);
    const char* reply;
};

void PrintTo(const WheelCut& cut, std::ostream* out) {
    *out << cut.name;
}

const WheelCut kWheelCuts[] = {
    {"BeforeItShows", [](Game&) {}, kBannersBack},
    {"WhileItsSectorsAppear",
     [](Game& game) {
         game.waitFor("button-jackpot.png");
         game.wait(1);
     },
     kDisconnect},
    {"WhileItTurns",
     [](Game& game) {
         // The button may not exist yet, so it is looked for first and then asked whether it is
         // enabled.
         game.waitUntil(
             "the wheel's button", [&] { return game.find<MenuItem>() && game.find<MenuItem>()->isEnabled(); }, 10);
         game.tap("button-jackpot.png");
         game.wait(1);
     },
     kBannersBack},
    {"AfterItsEnd", playBonusGame, kDisconnect},
};

class JackpotWheelCut : public testing::TestWithParam<WheelCut> {};

// The local backend gives this machine its jackpot with every reply.
TEST_P(JackpotWheelCut, PaysAndReportsThePrizeOnce) {
    Game game{{.coins = 1'000'000, .level = 60}};
    Machine machine{game, kGameplayPellimar};
    UserStoreManager::manager().setFeatureEnabled_noBnrAds(true); // for the server to turn the banner back on
    machine.spin(machine.gridFor(kSpecialWinActionJackpot));
    game.waitUntil("the jackpot game", [&] { return game.scene<BonusGamePlayScene>() != nullptr; });
    const std::int64_t before = game.coins();

    GetParam().reach(game);
    // The reply has to be laid ready before the request that it answers.
    answerNextCall(game, GetParam().reply);
    SyncManager::manager().syncSendRequest("a.sync");
    game.wait(3);
    EXPECT_FALSE(game.scene<BonusGamePlayScene>());
    EXPECT_GT(expectOneWheelPaid(game, kGameplayPellimar, before), 0);
}

INSTANTIATE_TEST_SUITE_P(, JackpotWheelCut, testing::ValuesIn(kWheelCuts));

} // namespace
