// A flow of play whose process is killed without warning, just before and just after each save that the flow makes and
// right after each input that decides what it gives. A new process reopens the same settings against the backend that
// the first one spoke to, and settles: the player must find what the flow gives when it is played out, or what it had
// decided by then where the player may cut the flow short, as a double-up is taken. A second start changes nothing.

#include <csignal>
#include <cstdio>
#include <sstream>

#include <gtest/gtest.h>
#include <sys/mman.h>

#include "common/Processes.h"
#include "core/Drive.h"
#include "core/PlexoraBasicGateway.h"
#include "core/UserStoreManager.h"
#include "engine/headless/ScriptedHttp.h"
#include "minigames/BonusGamePlayScene.h"
#include "scenes/RewardLevelUpScene.h"
#include "scenes/SceneManager.h"
#include "slot/JackpotSimpleManager.h"
#include "slot/SpellbookManager.h"
#include "support/BonusPlayer.h"
#include "support/CrashingStore.h"
#include "support/DoubleGamePlayer.h"
#include "support/Game.h"
#include "support/Machine.h"
#include "support/PlayedHost.h"
#include "support/Popups.h"
#include "support/Settle.h"
#include "support/Wallet.h"

namespace {

constexpr int kMostSaves = 400;
constexpr int kMostDecisions = 8;

// What a flow leaves, once everything on its way has landed. A bonus game played unseen draws a prize of its own, so
// the wallet is taken without what the reports of bonus games said that they paid.
struct Outcome {
    UserCurrency wallet;
    std::pair<int, std::int64_t> experience; // the level, and the experience inside it
    int freeSpins = 0;                       // left on the flow's machine
    int reports = 0;                         // of bonus games and jackpots, by every process of the run

    bool operator==(const Outcome&) const = default;
};

std::string describe(const Outcome& outcome) {
    const UserCurrency& wallet = outcome.wallet;
    std::ostringstream text;
    text << "coins " << wallet.coins.value << ", gems " << wallet.gems << ", bonus points " << wallet.bonusPoints
         << ", boosts " << wallet.boosts2x << '/' << wallet.boosts3x << '/' << wallet.boosts5x << ", level "
         << outcome.experience.first << " and " << outcome.experience.second << " experience, " << outcome.freeSpins
         << " free spins, " << outcome.reports << " reports";
    return text.str();
}

// Memory that the processes of a test have in common. The first part is of the run that goes on.
struct Shared {
    int decisions;                   // the deciding inputs that have returned
    int saves;                       // that have begun
    int decisionsAtSave[kMostSaves]; // as each began, from the first
    int savesAtDecision[kMostDecisions];
    bool isPlaying;       // the flow has begun
    bool isHeard;         // the backend has heard a request since then
    HeardReports reports; // over all the processes of a kill point
    Outcome outcome;      // of the last process that settled
};

// How a run of the flow goes.
struct Attempt {
    enum Kind : int {
        kPlayedOut,
        kStopped,      // after the decision numbered `at`, where its rule leaves the rest (0: the flow never begins)
        kKilledAtSave, // `at`, `when`
        kKilledAfterDecision // `at`
    };
    Kind kind = kPlayedOut;
    int at = 0;
    CrashingStore::When when = CrashingStore::kBefore;
};

// The flow tells it of each input that decides what the flow gives, right after the input returns.
class Script {
public:
    Script(Shared& shared, const Attempt& run) : shared(shared), run(run) {}

    // False where the flow is to stop, and leave the rest to its rule.
    bool decided() {
        const int decision = ++shared.decisions;
        if (decision < kMostDecisions) shared.savesAtDecision[decision] = shared.saves;
        if (run.kind == Attempt::kKilledAfterDecision && decision == run.at) std::raise(SIGKILL);
        return !(run.kind == Attempt::kStopped && decision == run.at);
    }

private:
    Shared& shared;
    Attempt run;
};

// Plays the flow out. Where the flow is to stop after a decision, it returns, unless all that is left of it is what its
// rule does anyway.
using Play = void (*)(Game& game, Script& script);

struct Flow {
    const char* name;
    Play play;
    GameSetup setup = {.coins = 1'000'000, .gems = 50, .bonusPoints = 500, .level = 60};
    std::optional<kGameplayId> freeSpinsOn = {};
    int lastBoosts3x = -1;                      // of the wallet before the flow begins, if not the new player's
    std::int64_t experienceShortOfTheLevel = 0; // of the player before the flow begins, if any
    // By its rule, once the first input has bought it: wherever it stops then, and whenever it is killed after the
    // input's own save of the purchase.
    bool isPlayedOutOnceBought = false;
};

void requireThat(bool condition, const char* what) {
    if (!condition) throw std::runtime_error(what);
}

void winningSpin(Game& game, Script& script) {
    Machine machine{game, kGameplayQuenvath};
    machine.spin(machine.winningGrid(5));
    script.decided();
    machine.playOut();
}

void boostedSpin(Game& game, Script& script) {
    Machine machine{game, kGameplayQuenvath};
    requireThat(SpellbookManager::manager().doBoostActivate(kBoostType3x), "the boost is there");
    machine.spin(machine.winningGrid(5));
    script.decided();
    machine.playOut();
}

// A spin is won and its win is taken to the double-up game. False if the flow stops at the spin.
bool toDoubleUp(Game& game, Script& script) {
    Machine machine{game, kGameplayQuenvath};
    machine.spin(machine.winningGrid(5));
    if (!script.decided()) return false;
    machine.playOut();
    game.tap("btn-double.png");
    requireThat(awaitDoubleGameRound(game), "the double-up game offers a round");
    return true;
}

// What a round that was won gives: its amount is taken once the next round is offered.
void takeWhenOffered(Game& game) {
    requireThat(awaitDoubleGameRound(game), "the seed is to win this round");
    game.tap("btn-take-reward.png");
    game.waitFor("Collect");
    game.wait(1.5);
    game.tap("Collect");
}

void doubleUpLeftAtStake(Game& game, Script& script) {
    if (toDoubleUp(game, script)) SceneManager::manager().runSceneMainMenu();
}

void doubleUpWonAndTaken(Game& game, Script& script) {
    if (!toDoubleUp(game, script)) return;
    game.tap(kFirstCardColour);
    script.decided();
    takeWhenOffered(game);
}

void doubleUpLost(Game& game, Script& script) {
    if (!toDoubleUp(game, script)) return;
    game.tap(kSecondCardColour);
    script.decided();
    game.waitFor("Close");
    game.wait(1.5);
    game.tap("Close");
}

void doubleUpOfTwoRounds(Game& game, Script& script) {
    if (!toDoubleUp(game, script)) return;
    game.tap(kFirstCardColour);
    if (!script.decided()) return takeWhenOffered(game);
    requireThat(awaitDoubleGameRound(game), "the seed is to win the first round");
    game.tap(kSecondCardColour);
    script.decided();
    takeWhenOffered(game);
}

// False if the flow stops at the spin that wins them.
bool winFreeSpins(Game& game, Script& script, Machine& machine) {
    machine.spin(machine.gridFor(kSpecialWinActionFreeSpins));
    if (!script.decided()) return false;
    game.waitFor("Collect");
    game.wait(1.5);
    game.tap("Collect");
    machine.playOut();
    return true;
}

void freeSpinsWon(Game& game, Script& script) {
    Machine machine{game, kGameplayQuenvath};
    winFreeSpins(game, script, machine);
}

void freeSpinPlayed(Game& game, Script& script) {
    Machine machine{game, kGameplayQuenvath};
    if (!winFreeSpins(game, script, machine)) return;
    requireThat(SpellbookManager::manager().getFreeSpinsCount() > 0, "free spins are won");
    machine.spin(machine.winningGrid(5));
    requireThat(machine.model().state_lastSpin.isFreeSpin, "the spin is free");
    script.decided();
    machine.playOut();
}

// A game is bought in the lobby of bonus games; its price is gone as the tap returns.
void tapToBuy(Game& game) {
    game.tap("btn-bonus-games.png");
    game.wait(1);
    game.tap("bonusgameicons/wheel-of-fortune.png");
}

// A game is bought, and opens. False if the flow stops at the purchase: the player leaves, and the game is played out
// unseen all the same.
bool buyGame(Game& game, Script& script) {
    tapToBuy(game);
    if (!script.decided()) return false;
    game.waitForScene<BonusGamePlayScene>(5);
    game.wait(2);
    return true;
}

void boughtGameLeft(Game& game, Script& script) {
    if (!buyGame(game, script)) return;
    tapInBonusGame(game);
    game.wait(0.3);
    SceneManager::manager().runSceneMainMenu();
}

// Left before the game opens, and so by the lobby's list, though not by its button, which would give the game back.
void boughtGameLeftInTheLobby(Game& game, Script& script) {
    tapToBuy(game);
    script.decided();
    SceneManager::manager().runSceneMainMenu();
}

void boughtGamePlayedOut(Game& game, Script& script) {
    if (!buyGame(game, script)) return;
    playBonusGame(game);
    collectBonusPrize(game);
}

// The purchase's experience reaches a level, whose reward is collected before the game opens.
void boughtGameReachingALevel(Game& game, Script& script) {
    tapToBuy(game);
    if (!script.decided()) return;
    game.waitForScene<RewardLevelUpScene>();
    game.waitUntil("the level's reward collected", [&] {
        if (game.shows("Collect")) game.tap("Collect");
        return !game.scene<RewardLevelUpScene>();
    });
    game.waitForScene<BonusGamePlayScene>(5);
    game.wait(2);
    playBonusGame(game);
    collectBonusPrize(game);
}

void wonBonusGame(Game& game, Script& script) {
    Machine machine{game, kGameplayNusqeth};
    machine.spin(machine.gridFor(kSpecialWinActionBonusGame));
    script.decided();
    game.waitFor("Play Bonus");
    game.wait(4);
    game.tap("Play Bonus");
    game.waitForScene<BonusGamePlayScene>();
    playBonusGame(game);
    collectBonusPrize(game);
}

void wonJackpot(Game& game, Script& script) {
    Machine machine{game, kGameplayNusqeth};
    machine.spin(machine.gridFor(kSpecialWinActionJackpot));
    DealJackpotStruct jackpot;
    jackpot.type = DealJackpotStruct::kTypeStandard;
    jackpot.amount = 9'000'000;
    JackpotSimpleManager::manager().setJackpotRecord(kGameplayNusqeth, jackpot);
    script.decided();
    game.waitForScene<BonusGamePlayScene>();
    playBonusGame(game);
    collectBonusPrize(game);
}

void gift(Game& game, Script& script) {
    SceneManager::manager().runSceneReward(kGift);
    script.decided();
    collectAll(game);
}

// A reward that comes while a scene is up that can't present it stays with that scene, until the lobby that follows it
// presents it.
void rewardHeldByAScene(Game& game, Script& script) {
    SceneManager::manager().runSceneDisconnect();
    game.step();
    SceneManager::manager().runSceneReward(kGift);
    script.decided();
    collectRewardScene(game);
}

// The lobby's daily spin is decided as the backend's answer grants it and the wheel opens. Left then, it is played
// out unseen, as any won game that is cut short.
void dailySpin(Game& game, Script& script) {
    game.waitFor("SPIN   NOW");
    game.tap("btn-wheel.png");
    game.waitForScene<BonusGamePlayScene>();
    if (!script.decided()) return SceneManager::manager().runSceneMainMenu();
    game.tap(game.waitFor("wheel-of-fortune/button.png"));
    game.waitFor("Collect");
    game.wait(1.5);
    collectBonusPrize(game);
}

// The purchase is decided as the store reports that it is paid for.
void piggyBank(Game& game, Script& script) {
    buyPiggyBank(game);
    script.decided();
    collectAll(game);
}

void PrintTo(const Flow& flow, std::ostream* out) {
    *out << flow.name;
}

const GameSetup kEmptyWallet{.coins = 0, .gems = 0, .bonusPoints = 0};

const Flow kFlows[] = {
    {.name = "WinningSpin", .play = winningSpin},
    {.name = "SpinUnderA3xBoost", .play = boostedSpin},
    {.name = "SpinUnderTheLast3xBoost", .play = boostedSpin, .lastBoosts3x = 1},
    {.name = "DoubleUpLeftAtStake", .play = doubleUpLeftAtStake},
    {.name = "DoubleUpWonAndTaken", .play = doubleUpWonAndTaken},
    {.name = "DoubleUpLost", .play = doubleUpLost},
    {.name = "DoubleUpOfTwoRounds", .play = doubleUpOfTwoRounds},
    {.name = "FreeSpinsWon", .play = freeSpinsWon, .freeSpinsOn = kGameplayQuenvath},
    {.name = "FreeSpinPlayed", .play = freeSpinPlayed, .freeSpinsOn = kGameplayQuenvath},
    {.name = "BoughtGameLeft", .play = boughtGameLeft, .isPlayedOutOnceBought = true},
    {.name = "BoughtGameLeftInTheLobby", .play = boughtGameLeftInTheLobby, .isPlayedOutOnceBought = true},
    {.name = "BoughtGamePlayedOut", .play = boughtGamePlayedOut, .isPlayedOutOnceBought = true},
    {.name = "BoughtGameReachingALevel",
     .play = boughtGameReachingALevel,
     .setup = {.coins = 1'000'000, .gems = 50, .bonusPoints = 500, .level = 2},
     .experienceShortOfTheLevel = 1,
     .isPlayedOutOnceBought = true},
    {.name = "WonBonusGame", .play = wonBonusGame},
    {.name = "WonJackpot", .play = wonJackpot},
    {.name = "DailySpin", .play = dailySpin},
    {.name = "Gift", .play = gift, .setup = kEmptyWallet},
    {.name = "RewardHeldByAScene", .play = rewardHeldByAScene},
    {.name = "PiggyBank", .play = piggyBank, .setup = kEmptyWallet},
};

// Where a run is killed, and what the reopened game may then hold.
struct KillPoint {
    Attempt run;
    int savesDone; // before the kill
    std::string name() const {
        if (run.kind == Attempt::kKilledAfterDecision) return "right after deciding input " + std::to_string(run.at);
        return (run.when == CrashingStore::kBefore ? "before save " : "after save ") + std::to_string(run.at);
    }
};

struct CrashSweep : testing::TestWithParam<Flow> {
    // Ends as the process did: it finished, it was killed, or it failed.
    enum Ending : int { kFinished, kKilled, kFailed };

    Ending inProcess(const std::function<void()>& work) {
        std::fflush(nullptr);
        const pid_t child = fork();
        if (child == 0) {
            setenv("TMPDIR", folder.path().c_str(), 1); // a process that is killed can't tidy up
            try {
                work();
            } catch (const std::exception& error) {
                std::fprintf(stderr, "%s\n", error.what());
                std::exit(1);
            }
            std::exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) return kKilled;
        return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? kFinished : kFailed;
    }

    void beginRun() const {
        *shared = {};
        shared->outcome.reports = -1;
    }

    // Each report of a bonus game is counted as the backend hears it, in whatever process.
    void hearReports(Game& game) const {
        game.http->responder = [this, &game](const HttpRequest& request) {
            const HttpResponse response = game.askBackend(request);
            shared->isHeard |= shared->isPlaying;
            shared->reports.hear(game);
            return std::optional{response};
        };
    }

    void measure(Game& game) const {
        shared->outcome = {.wallet = shownWallet() - shared->reports.prizes, .experience = experienceOf()};
        if (const auto machine = GetParam().freeSpinsOn) {
            game.openMachine(*machine);
            shared->outcome.freeSpins = SpellbookManager::manager().getFreeSpinsCount();
        }
        shared->outcome.reports = shared->reports.count;
    }

    void play(const Attempt& run, const std::string& name) const {
        const Flow& flow = GetParam();
        auto store = std::make_shared<CrashingStore>(folder / (name + ".db"));
        GameSetup setup = flow.setup;
        setup.store = store;
        setup.backendDatabase = folder / (name + "-backend.db");
        Game game{setup};
        hearReports(game);
        if (flow.lastBoosts3x >= 0) UserStoreManager::manager().setBoostCounts(kBoostType3x, flow.lastBoosts3x);
        if (flow.experienceShortOfTheLevel > 0) {
            PlexoraBasicGateway& levels = PlexoraBasicGateway::gateway();
            levels.setLevelExperience(levels.getLimitExperienceForLevel(levels.getLevel()) -
                                      flow.experienceShortOfTheLevel);
        }
        tarvol::Drive::shared().saveLowLevelDataNow(); // what the player has before the flow is on the disk

        store->onSave = [this](int save) {
            shared->saves = save;
            if (save < kMostSaves) shared->decisionsAtSave[save] = shared->decisions;
        };
        if (run.kind == Attempt::kKilledAtSave) store->dieAt(run.at, run.when);
        store->startCounting();
        shared->isPlaying = true;
        Script script(*shared, run);
        if (run.kind != Attempt::kStopped || run.at > 0) flow.play(game, script);
        settle(game);
        measure(game);
    }

    Outcome reopen(const std::string& name) const {
        const auto start = [this, name] {
            Game game{{.level = {},
                       .skipsLoader = false,
                       .store = std::make_shared<SqliteStore>(folder / (name + ".db")),
                       .backendDatabase = folder / (name + "-backend.db")}};
            hearReports(game);
            settle(game);
            measure(game);
        };
        shared->outcome.reports = -1;
        return runInProcesses({{"reopen " + name, start}}, 1) ? shared->outcome : Outcome{.reports = -1};
    }

    // Runs that are to finish, as the played-out one and those that stop where a rule lets the player stop.
    Outcome finished(const Attempt& run, const std::string& name) {
        beginRun();
        EXPECT_EQ(inProcess([&] { play(run, name); }), kFinished) << name;
        return shared->outcome;
    }

    TemporaryFolder folder;
    Shared* shared =
        static_cast<Shared*>(mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
};

TEST_P(CrashSweep, EachKillReopensWithWhatWasDecided) {
    const Outcome playedOut = finished({}, "played-out");
    ASSERT_GE(playedOut.reports, 0) << "the flow plays out";
    const int saves = shared->saves;
    const int decisions = shared->decisions;
    ASSERT_LT(saves, kMostSaves);
    ASSERT_LT(decisions, kMostDecisions);
    ASSERT_GT(decisions, 0);
    const std::vector<int> savesAtDecision(shared->savesAtDecision, shared->savesAtDecision + decisions + 1);

    // What each decision gives where the flow stops after it; the played-out flow comes last.
    std::vector<Outcome> decided;
    for (int decision = 0; decision <= decisions; ++decision) {
        decided.push_back(finished({.kind = Attempt::kStopped, .at = decision}, "stopped-" + std::to_string(decision)));
    }
    if (GetParam().isPlayedOutOnceBought) {
        for (int decision = 1; decision <= decisions; ++decision) {
            EXPECT_EQ(describe(decided[decision]), describe(playedOut)) << "stopped after deciding input " << decision;
        }
    }
    decided.push_back(playedOut);
    const auto describeDecided = [&] {
        std::string text;
        for (std::size_t i = 0; i < decided.size(); ++i) {
            text += "\n  " + (i + 1 < decided.size() ? "decided " + std::to_string(i) : std::string("played out")) +
                    ": " + describe(decided[i]);
        }
        return text;
    };

    // In the order of time.
    std::vector<KillPoint> points;
    const auto addDecisionsAfter = [&](int save) {
        for (int decision = 1; decision <= decisions; ++decision) {
            if (savesAtDecision[decision] == save) {
                points.push_back({{.kind = Attempt::kKilledAfterDecision, .at = decision}, save});
            }
        }
    };
    addDecisionsAfter(0);
    for (int save = 1; save <= saves; ++save) {
        points.push_back({{.kind = Attempt::kKilledAtSave, .at = save, .when = CrashingStore::kBefore}, save - 1});
        points.push_back({{.kind = Attempt::kKilledAtSave, .at = save, .when = CrashingStore::kAfter}, save});
        addDecisionsAfter(save);
    }
    std::printf("%s: %d saves, %d deciding inputs, %zu kill points\n", GetParam().name, saves, decisions,
                points.size());

    std::size_t reached = 0; // the outcome that the last kill point reopened with
    for (std::size_t i = 0; i < points.size(); ++i) {
        const KillPoint& point = points[i];
        const std::string name = "kill-" + std::to_string(i);
        beginRun();
        const Ending ending = inProcess([&] { play(point.run, name); });
        if (ending != kKilled) {
            ADD_FAILURE() << point.name() << ": the process " << (ending == kFinished ? "finished" : "failed")
                          << " before it was killed";
            continue;
        }
        const int decisionsMade = shared->decisions;
        const bool wasAnythingDone = point.savesDone > 0 || shared->isHeard;

        // The least that the reopened game must hold: what was decided as the last save that was made began.
        std::size_t least = 0;
        auto most = static_cast<std::size_t>(std::min(decisionsMade + 1, decisions));
        if (point.run.kind == Attempt::kKilledAfterDecision) {
            least = most = point.run.at;
        } else if (point.savesDone > 0) {
            least = static_cast<std::size_t>(shared->decisionsAtSave[point.savesDone]);
        }
        if (GetParam().isPlayedOutOnceBought && point.savesDone > 0 && point.savesDone >= savesAtDecision[1]) {
            least = std::max<std::size_t>(least, 1);
        }
        if (decisionsMade >= decisions && point.run.kind != Attempt::kKilledAfterDecision) most = decided.size() - 1;

        const Outcome reopened = reopen(name);
        std::optional<std::size_t> match;
        for (std::size_t j = least; j <= most && !match; ++j) {
            if (decided[j] == reopened && j >= reached) match = j;
        }
        if (!match && !wasAnythingDone && decided.front() == reopened) match = 0;
        if (!match) {
            ADD_FAILURE() << GetParam().name << ", " << point.name() << " (" << decisionsMade
                          << " deciding inputs made): reopened with " << describe(reopened) << "; it may give "
                          << (least == most ? "decided " + std::to_string(least)
                                            : "decided " + std::to_string(std::max(least, reached)) + " to " +
                                                  std::to_string(most))
                          << (most == decided.size() - 1 ? " (played out)" : "") << describeDecided();
            continue;
        }
        reached = std::max(reached, *match);

        const Outcome again = reopen(name);
        EXPECT_EQ(describe(again), describe(reopened)) << GetParam().name << ", " << point.name() << ": a second start";
    }
}

INSTANTIATE_TEST_SUITE_P(, CrashSweep, testing::ValuesIn(kFlows),
                         [](const testing::TestParamInfo<Flow>& flow) { return std::string(flow.param.name); });

} // namespace
