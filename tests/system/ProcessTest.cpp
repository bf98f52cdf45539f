// The game's process, stopped and started again on one data folder.

#include <csignal>
#include <random>

#include <gtest/gtest.h>
#include <sys/mman.h>

#include "common/Processes.h"
#include "core/UserStoreManager.h"
#include "engine/drivers/SqliteStore.h"
#include "engine/headless/ScriptedHttp.h"
#include "gameview/FlyObjects.h"
#include "minigames/BonusGamePlayScene.h"
#include "scenes/SceneManager.h"
#include "slot/JackpotSimpleManager.h"
#include "slot/SpellbookManager.h"
#include "support/BonusPlayer.h"
#include "support/DoubleGamePlayer.h"
#include "support/Game.h"
#include "support/Machine.h"
#include "support/PlayedHost.h"
#include "support/Popups.h"
#include "support/Settle.h"
#include "support/Wallet.h"
#include "widgets/RewardNotificationNode.h"

namespace {

constexpr std::int64_t kFiveBillion = 5'000'000'000;

struct Restart : testing::Test {
    GameSetup saved(GameSetup setup = {}, const char* file = "settings.db") const {
        setup.store = std::make_shared<SqliteStore>(folder / file);
        return setup;
    }

    // What a new process finds.
    std::int64_t coinsAfterRestart(const char* file = "settings.db") const {
        const auto reopen = [this, file] {
            shared->reopened = Game(saved({.level = {}, .skipsLoader = false}, file)).coins();
        };
        return runInProcesses({{"restart", reopen}}, 1) ? shared->reopened : -1;
    }

    // Every currency that a new process finds.
    UserCurrency walletAfterRestart(const char* file) const {
        const auto reopen = [this, file] {
            Game game{saved({.level = {}, .skipsLoader = false}, file)};
            shared->wallet = shownWallet();
        };
        return runInProcesses({{"restart", reopen}}, 1) ? shared->wallet : UserCurrency{.coins = -1};
    }

    // Memory that the processes of a test have in common.
    struct Shared {
        std::int64_t reopened;
        UserCurrency wallet;
        enum Stage : int { kPlaying, kSaved, kReopened };
        std::atomic<Stage> stage;
        UserCurrency settled;
        std::pair<int, std::int64_t> settledExperience;
        HeardReports reports;                    // since the flow began, by any of its processes
        int freeSpins;                           // left on the machine
        std::pair<int, std::int64_t> experience; // the level, and the experience inside it
    };

    TemporaryFolder folder;
    Shared* shared =
        static_cast<Shared*>(mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
};

TEST_F(Restart, FiveBillionCoinsSurviveAnExitInTheSameSecond) {
    const auto winAndLeave = [this] {
        Game game{saved()};
        UserStoreManager::manager().setCoinsAmount(kFiveBillion);
        Engine::exit(0);
    };
    ASSERT_TRUE(runInProcesses({{"first run", winAndLeave}}, 1));
    EXPECT_EQ(coinsAfterRestart(), kFiveBillion);
}

// At a random moment of play the game is sent to the background, which saves at once, and waits there. What it has
// saved is what the system leaves if it ends the process then: the test reopens the game on it and lets it settle. Then
// the first game comes back, settles likewise without spinning again, and tells its balance: the two must agree.
// The balance starts at the edge of the low word, so that spins keep changing both.
TEST_F(Restart, AGameEndedInTheBackgroundReopensWithItsSettledBalance) {
    constexpr std::int64_t kEdge = std::int64_t{1} << 32;
    constexpr int kRounds = 40;
    constexpr int kMostStepsOfPlay = 900;
    std::minstd_rand random(1);
    std::set<std::int64_t> everReopened;

    for (int round = 0; round < kRounds; ++round) {
        shared->stage = Shared::kPlaying;
        const int steps = static_cast<int>(random() % kMostStepsOfPlay);
        const pid_t player = fork();
        if (player == 0) {
            setenv("TMPDIR", folder.path().c_str(), 1); // a game that is left waiting can't tidy up
            // A new player, whose levels come quickly and pay as they come.
            Game game{saved({.coins = kEdge, .seed = round})};
            game.openMachine(kGameplayPellimar);
            std::minstd_rand taps(round);
            for (int step = 0; step < steps; ++step) {
                const Node* button = game.shows("Collect") ? game.find("Collect") : game.find("btn-spin.png");
                button&& taps() % 30 == 0 ? game.tap(*button) : game.step();
            }
            const std::size_t reportsBefore = game.calls("a.bonusgame.complete").size();
            game.enterBackground();
            shared->stage = Shared::kSaved;
            while (shared->stage != Shared::kReopened) usleep(1000); // the settings are the reopened game's

            game.enterForeground();
            settle(game);
            shared->settled = shownWallet() - reportedPrizes(game, reportsBefore);
            shared->settledExperience = experienceOf();
            _exit(0);
        }
        while (shared->stage != Shared::kSaved) ASSERT_EQ(waitpid(player, nullptr, WNOHANG), 0);
        const auto reopen = [this] {
            Game game{saved({.level = {}, .skipsLoader = false})};
            settle(game);
            shared->wallet = shownWallet() - reportedPrizes(game);
            shared->experience = experienceOf();
        };
        ASSERT_TRUE(runInProcesses({{"reopen", reopen}}, 1));
        const UserCurrency reopened = shared->wallet;
        shared->stage = Shared::kReopened;
        int status = 0;
        waitpid(player, &status, 0);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the settling game failed in round " << round;
        ASSERT_EQ(reopened, shared->settled) << "in round " << round << ", after " << steps << " steps";
        ASSERT_EQ(shared->experience, shared->settledExperience) << "in round " << round;
        everReopened.insert(reopened.coins.value);
    }
    EXPECT_GT(everReopened.size(), kRounds / 2u) << "few rounds came after a spin";
}

// A flow that moves coins is sent to the background at a moment when the reels, a double-up round, a won bonus game or
// a scene that holds a reward still hold them. Whether the system then ends the process or it comes back, the player
// has what the flow gives when it is played out, in every currency. A bonus game draws its prize as it is played, so
// the measure leaves out what the reports of the game say that it paid, and asks for one report.
enum Moment : int {
    kReelsTurning,
    kBoostFlying,
    kStakeAtRisk,
    kRoundDrawnWon,
    kRoundDrawnLost,
    kAfterAWonRound,
    kFreeSpinTurning,
    kFreeSpinsAtTheirPopup,
    kBoughtGameInPlay,
    kRewardHeldByAScene,
    kLastBoostReelsTurning,
    kAtPlayBonus,
    kBonusGameAfterAMove,
    kJackpotCelebrating,
    kBonusPrizeCounted,
    kBonusGameReported,
};

bool isBonusGame(Moment moment) {
    return moment >= kAtPlayBonus;
}

bool isFreeSpins(Moment moment) {
    return moment == kFreeSpinTurning || moment == kFreeSpinsAtTheirPopup;
}

struct Background : Restart, testing::WithParamInterface<Moment> {
    static constexpr double kAwaySeconds = 30;
    static constexpr UserCurrency kHeldReward{.coins = 250'000, .gems = 12, .boosts5x = 1};

    static bool isReportWaiting(const Game& game) {
        return std::ranges::any_of(game.http->waiting, [](const ScriptedHttp::Exchange& exchange) {
            return exchange.request.url.find("action=a.bonusgame.complete&") != std::string::npos;
        });
    }

    static void playToBonusGame(Game& game, Moment moment) {
        Machine machine{game, kGameplayNusqeth};
        if (moment == kJackpotCelebrating) {
            machine.spin(machine.gridFor(kSpecialWinActionJackpot));
            DealJackpotStruct jackpot;
            jackpot.type = DealJackpotStruct::kTypeStandard;
            jackpot.amount = 9'000'000;
            JackpotSimpleManager::manager().setJackpotRecord(kGameplayNusqeth, jackpot);
            return machine.waitFor(SlotMachineNode::kStateShowingSpecial);
        }
        machine.spin(machine.gridFor(kSpecialWinActionBonusGame));
        game.waitFor("Play Bonus");
        game.wait(4);
        if (moment == kAtPlayBonus) return;
        game.tap("Play Bonus");
        game.waitForScene<BonusGamePlayScene>();
        game.wait(2);
        tapInBonusGame(game);
        game.wait(0.3);
        if (moment == kBonusGameAfterAMove) return;
        // In the step of the report, which the backend hears at once.
        if (moment == kBonusGameReported) {
            while (!isReportWaiting(game)) tapInBonusGame(game), game.step();
            return game.http->answerWaiting();
        }
        const auto isReported = [&game] { return !game.calls("a.bonusgame.complete").empty(); };
        while (!isReported()) {
            tapInBonusGame(game);
            for (int frame = 0; frame < 20 && !isReported(); ++frame) game.step();
        }
    }

    // Free spins are won, and then one of them is played.
    static void playToFreeSpins(Game& game, Moment moment) {
        Machine machine{game, kGameplayQuenvath};
        machine.spin(machine.gridFor(kSpecialWinActionFreeSpins));
        game.waitFor("Collect");
        game.wait(1.5);
        if (moment == kFreeSpinsAtTheirPopup) return;
        game.tap("Collect");
        machine.playOut();
        ASSERT_GT(SpellbookManager::manager().getFreeSpinsCount(), 0);
        machine.spin(machine.winningGrid(5));
        ASSERT_TRUE(machine.model().state_lastSpin.isFreeSpin);
    }

    // A game is bought in the lobby of bonus games, and a move is made in it.
    static void playToBoughtGame(Game& game) {
        game.tap("btn-bonus-games.png");
        game.wait(1);
        game.tap("bonusgameicons/wheel-of-fortune.png");
        game.waitForScene<BonusGamePlayScene>(5);
        game.wait(2);
        tapInBonusGame(game);
        game.wait(0.3);
        ASSERT_TRUE(game.calls("a.bonusgame.complete").empty()) << "the game is still being played";
    }

    // Played on every run from the same start, so that each draws the same.
    void playTo(Game& game, Moment moment) {
        if (isBonusGame(moment)) return playToBonusGame(game, moment);
        if (isFreeSpins(moment)) return playToFreeSpins(game, moment);
        if (moment == kBoughtGameInPlay) return playToBoughtGame(game);
        if (moment == kRewardHeldByAScene) {
            // A reward that comes while a scene is up that can't present it.
            SceneManager::manager().runSceneDisconnect();
            game.step();
            return SceneManager::manager().runSceneReward(kHeldReward);
        }
        Machine machine{game, kGameplayQuenvath};
        if (moment == kLastBoostReelsTurning) UserStoreManager::manager().setBoostCounts(kBoostType3x, 1);
        if (moment == kBoostFlying || moment == kLastBoostReelsTurning) {
            ASSERT_TRUE(SpellbookManager::manager().doBoostActivate(kBoostType3x));
        }
        machine.spin(machine.winningGrid(5));
        if (moment == kReelsTurning || moment == kLastBoostReelsTurning) return;
        if (moment == kBoostFlying) {
            return game.waitUntil("the boost", [&] { return game.find<BoosterObject>() != nullptr; });
        }
        machine.playOut();
        game.tap("btn-double.png");
        awaitDoubleGameRound(game);
        if (moment == kStakeAtRisk) return;
        // The card is drawn as the guess is tapped, and shown a moment later.
        game.tap(moment == kRoundDrawnLost ? kSecondCardColour : kFirstCardColour);
        if (moment == kRoundDrawnWon || moment == kRoundDrawnLost) return;
        ASSERT_TRUE(awaitDoubleGameRound(game)) << "the seed is to win this round";
    }

    // A round that is not yet drawn can't be taken, and ends as the game is left.
    static void playOut(Game& game, Moment moment) {
        if (moment == kAtPlayBonus) game.tap("Play Bonus");
        if (moment == kAtPlayBonus || moment == kJackpotCelebrating) game.waitForScene<BonusGamePlayScene>();
        if (isBonusGame(moment)) playBonusGame(game), collectBonusPrize(game);
        // A bought game that is left before its end gives its price back.
        if (moment == kStakeAtRisk || moment == kBoughtGameInPlay) SceneManager::manager().runSceneMainMenu();
        if (moment == kRoundDrawnWon) ASSERT_TRUE(awaitDoubleGameRound(game)) << "the seed is to win this round";
        if (moment == kRoundDrawnLost) {
            game.waitFor("Close");
            game.wait(1.5);
            game.tap("Close");
        }
        if (moment == kAfterAWonRound || moment == kRoundDrawnWon) {
            game.tap("btn-take-reward.png");
            game.waitFor("Collect");
            game.wait(1.5);
            game.tap("Collect");
        }
        game.wait(6);
        while (game.shows("Collect")) game.tap("Collect"), game.wait(2);
    }

    // Runs the flow in a process of its own, with the settings in `file`, and answers the coins that it leaves.
    std::int64_t run(const char* file, const std::function<void(Game&)>& after) {
        const auto play = [this, file, after] {
            Game game{saved({.coins = 1'000'000, .gems = 50, .bonusPoints = 500, .level = 60}, file)};
            playTo(game, GetParam());
            after(game);
            shared->reports.hear(game);
            shared->reopened = game.coins() - shared->reports.prizes.coins.value;
            shared->wallet = shownWallet() - shared->reports.prizes;
            shared->freeSpins = SpellbookManager::manager().getFreeSpinsCount();
            shared->experience = experienceOf();
        };
        shared->reports = {};
        return runInProcesses({{file, play}}, 1) ? shared->reopened : -1;
    }

    void expectOneBonusReport(const char* flow) const {
        if (isBonusGame(GetParam())) EXPECT_EQ(shared->reports.count, 1) << flow;
    }
};

TEST_P(Background, TheSavedWalletIsTheSettledOne) {
    const Moment moment = GetParam();
    const std::int64_t playedOut = run("played-out.db", [moment](Game& game) { playOut(game, moment); });
    ASSERT_GT(playedOut, 0);
    expectOneBonusReport("played out");
    const UserCurrency wallet = shared->wallet;
    const int freeSpins = shared->freeSpins;
    const auto experience = shared->experience;

    const std::int64_t cameBack = run("came-back.db", [moment](Game& game) {
        game.spendInBackground(kAwaySeconds);
        playOut(game, moment);
    });
    EXPECT_EQ(cameBack, playedOut) << "the process came back";
    expectOneBonusReport("the process came back");
    EXPECT_EQ(shared->wallet, wallet) << "the process came back";
    EXPECT_EQ(shared->freeSpins, freeSpins) << "the process came back";
    EXPECT_EQ(shared->experience, experience) << "the process came back";

    run("ended.db", [this](Game& game) {
        game.enterBackground();
        shared->reports.hear(game);
        _exit(0); // as the system ends it, with nothing more written
    });
    const auto reopen = [this] {
        Game game{saved({.level = {}, .skipsLoader = false}, "ended.db")};
        game.wait(6);
        shared->reports.hear(game);
        shared->reopened = game.coins() - shared->reports.prizes.coins.value;
        shared->wallet = shownWallet() - shared->reports.prizes;
        if (isFreeSpins(GetParam())) game.openMachine(kGameplayQuenvath);
        shared->freeSpins = SpellbookManager::manager().getFreeSpinsCount();
        shared->experience = experienceOf();
    };
    ASSERT_TRUE(runInProcesses({{"restart", reopen}}, 1));
    EXPECT_EQ(shared->reopened, playedOut) << "the process was ended";
    expectOneBonusReport("the process was ended");
    EXPECT_EQ(shared->wallet, wallet) << "the process was ended";
    EXPECT_EQ(shared->freeSpins, freeSpins) << "the process was ended";
    EXPECT_EQ(shared->experience, experience) << "the process was ended";

    // What the first start settled is settled for good.
    ASSERT_TRUE(runInProcesses({{"second restart", reopen}}, 1));
    EXPECT_EQ(shared->reopened, playedOut) << "the game was started again";
    expectOneBonusReport("the game was started again");
    EXPECT_EQ(shared->wallet, wallet) << "the game was started again";
    EXPECT_EQ(shared->freeSpins, freeSpins) << "the game was started again";
    EXPECT_EQ(shared->experience, experience) << "the game was started again";
}

std::string momentName(const testing::TestParamInfo<Moment>& moment) {
    static const char* const kNames[] = {
        "ReelsTurning",        "BoostFlying",        "StakeAtRisk",           "RoundDrawnWon",
        "RoundDrawnLost",      "AfterAWonRound",     "FreeSpinTurning",       "FreeSpinsAtTheirPopup",
        "BoughtGameInPlay",    "RewardHeldByAScene", "LastBoostReelsTurning", "AtPlayBonus",
        "BonusGameAfterAMove", "JackpotCelebrating", "BonusPrizeCounted",     "BonusGameReported"};
    return kNames[moment.param];
}

INSTANTIATE_TEST_SUITE_P(, Background,
                         testing::Values(kReelsTurning, kBoostFlying, kStakeAtRisk, kRoundDrawnWon, kRoundDrawnLost,
                                         kAfterAWonRound, kFreeSpinTurning, kFreeSpinsAtTheirPopup, kBoughtGameInPlay,
                                         kRewardHeldByAScene, kLastBoostReelsTurning, kAtPlayBonus,
                                         kBonusGameAfterAMove, kJackpotCelebrating, kBonusPrizeCounted,
                                         kBonusGameReported),
                         momentName);

// A reward on its way to the wallet: a popup of the reward scene that is up, or waits in its queue, and the icons that
// fly from it. The scene presents one popup for each currency, in the order of the bundle's parts. The process is sent
// to the background when the named popup has just come up, or when its icons fly, and is ended there; it must reopen
// with every currency as collecting the whole reward leaves it.
enum Stage : int { kUp, kFlying };

struct Carry {
    const char* name;
    bool isPiggyBank; // bought, and granted by the backend's answer; else given straight to the reward scene
    int popup;        // from the first
    Stage stage;
};

struct Carried : Restart, testing::WithParamInterface<Carry> {
    static bool isFlying(const Game& game, int popup) {
        switch (popup) {
            case 0: return game.find<CoinObjectNode>() != nullptr;
            case 1: return game.find<GemObjectNode>() != nullptr;
            case 2: return game.find<BonusPointObjectNode>() != nullptr;
            default: return false;
        }
    }

    static void playTo(Game& game, const Carry& carry) {
        if (carry.isPiggyBank) {
            buyPiggyBank(game);
        } else {
            SceneManager::manager().runSceneReward(kGift);
        }
        const RewardNotificationNode* last = nullptr;
        for (int popup = 0;; ++popup) {
            game.waitUntil("the next popup", [&] {
                const auto* shown = game.find<RewardNotificationNode>();
                return shown && shown != last;
            });
            last = game.find<RewardNotificationNode>();
            if (popup == carry.popup && carry.stage == kUp) return;
            if (popup == carry.popup) return game.waitUntil("its icons", [&] { return isFlying(game, popup); });
            game.wait(1.5);
            game.tap("Collect");
        }
    }

    // Runs the flow in a process of its own, with the settings in `file`, and answers the wallet that it leaves.
    UserCurrency run(const char* file, const std::function<void(Game&)>& after) {
        const auto play = [this, file, after] {
            Game game{saved({.coins = 0, .gems = 0, .bonusPoints = 0}, file)};
            playTo(game, GetParam());
            after(game);
            shared->wallet = shownWallet();
        };
        return runInProcesses({{file, play}}, 1) ? shared->wallet : UserCurrency{.coins = -1};
    }
};

TEST_P(Carried, AnEndedProcessReopensWithWhatCollectingGives) {
    const UserCurrency collected = run("collected.db", collectAll);
    ASSERT_GT(collected.coins, 0);

    run("ended.db", [](Game& game) {
        game.enterBackground();
        _exit(0);
    });
    const UserCurrency reopened = walletAfterRestart("ended.db");
    EXPECT_EQ(reopened.toStringStamp(), collected.toStringStamp());
}

INSTANTIATE_TEST_SUITE_P(, Carried,
                         testing::Values(Carry{"CoinsUpTheRestQueued", false, 0, kUp},
                                         Carry{"CoinsFlying", false, 0, kFlying}, Carry{"GemsUp", false, 1, kUp},
                                         Carry{"GemsFlying", false, 1, kFlying}, Carry{"BonusPointsUp", false, 2, kUp},
                                         Carry{"BonusPointsFlying", false, 2, kFlying},
                                         Carry{"BoostsUp", false, 3, kUp},
                                         Carry{"PiggyBankCoinsUpGemsQueued", true, 0, kUp},
                                         Carry{"PiggyBankGemsFlying", true, 1, kFlying}),
                         [](const testing::TestParamInfo<Carry>& carry) { return std::string(carry.param.name); });

} // namespace
