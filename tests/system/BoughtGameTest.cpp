// A bonus game bought in the lobby is the player's once its price has gone: however it is cut short, it is played out,
// paid and reported once, with its price spent and the experience of the purchase given once, as playing it out leaves
// the player.

#include <gtest/gtest.h>
#include <sys/mman.h>

#include "common/Processes.h"
#include "core/PlexoraBasicGateway.h"
#include "engine/drivers/SqliteStore.h"
#include "minigames/BonusGamePlayScene.h"
#include "minigames/BottomBarInBonusGameNode.h"
#include "scenes/RewardLevelUpScene.h"
#include "scenes/SceneManager.h"
#include "support/BonusPlayer.h"
#include "support/Game.h"
#include "support/TemporaryFolder.h"
#include "support/Wallet.h"
#include "widgets/GameIconNode.h"
#include "widgets/RewardAmountNode.h"

namespace {

constexpr const char* kReport = "a.bonusgame.complete";

// A player new to the game, whose purchase reaches the next level.
constexpr int kLevel = 2;
constexpr int kBonusPoints = 500;
constexpr std::int64_t kCoins = 20'000;

enum Cut {
    kPlayedOut,
    kEndedInTheLobby,
    kEndedBeforeAMove,
    kEndedAfterAMove,
    kDisconnectInTheLobby,
    kDisconnect,
    kLogIn
};

bool endsTheProcess(Cut cut) {
    return cut == kEndedInTheLobby || cut == kEndedBeforeAMove || cut == kEndedAfterAMove;
}

bool isInTheLobby(Cut cut) {
    return cut == kEndedInTheLobby || cut == kDisconnectInTheLobby;
}

struct Row {
    kBonusGameId id;
    Cut cut;
};

void PrintTo(const Row& row, std::ostream* out) {
    constexpr const char* kCuts[] = {
        "PlayedOut", "EndedInTheLobby", "EndedBeforeAMove", "EndedAfterAMove", "DisconnectInTheLobby", "Disconnect",
        "LogIn"};
    *out << (row.id == kBonusGameWheelOfFortune ? "Wheel" : "Picks") << kCuts[row.cut];
}

// What the player has when all has settled, and what the reports of the game say that it paid.
struct Outcome {
    UserCurrency wallet; // less the reported prizes, which a game played unseen draws for itself
    int level;
    std::int64_t experience; // inside the level
    int reports;
    UserCurrency reported;
    std::int64_t seenCoins; // in the bar as the game was cut short
};

void PrintTo(const Outcome& outcome, std::ostream* out) {
    *out << outcome.wallet.toStringStamp() << " at level " << outcome.level << " with " << outcome.experience
         << " experience, " << outcome.reports << " reports";
}

bool operator==(const Outcome& one, const Outcome& other) {
    return one.wallet == other.wallet && one.level == other.level && one.experience == other.experience &&
           one.reports == other.reports;
}

class BoughtGame : public testing::TestWithParam<Row> {
protected:
    GameSetup saved(GameSetup setup, const char* file) const {
        setup.store = std::make_shared<SqliteStore>(folder / file);
        return setup;
    }

    static void buy(Game& game, kBonusGameId id) {
        PlexoraBasicGateway& levels = PlexoraBasicGateway::gateway();
        levels.setLevelExperience(levels.getLimitExperienceForLevel(kLevel) - 1);
        game.tap("btn-bonus-games.png");
        game.wait(1);
        game.tap(GameIconNode::getBonusGameIconSpriteName(id));
        game.waitForScene<RewardLevelUpScene>();
    }

    static void collectTheLevel(Game& game) {
        game.waitUntil("the level's reward collected", [&] {
            if (game.shows("Collect")) game.tap("Collect");
            return !game.scene<RewardLevelUpScene>();
        });
    }

    // The coins that the game's bar shows.
    static std::int64_t shownCoins(const Game& game) {
        for (const RewardAmountNode* amount : game.findAll<RewardAmountNode>()) {
            for (const Node* node = amount; node; node = node->parent()) {
                if (dynamic_cast<const BottomBarInBonusGameNode*>(node)) return readPrize(*amount).amount;
            }
        }
        return 0;
    }

    void cut(Game& game, const Row& row) const {
        if (row.cut == kDisconnectInTheLobby) SceneManager::manager().runSceneDisconnect();
        if (isInTheLobby(row.cut)) return;
        collectTheLevel(game);
        game.waitForScene<BonusGamePlayScene>(5);
        game.wait(2);
        if (row.cut == kPlayedOut) {
            playBonusGame(game);
            return collectBonusPrize(game);
        }
        if (row.cut == kEndedBeforeAMove) return;
        tapInBonusGame(game);
        // A pick shows its prize, which the player must never lose; a wheel is left turning.
        if (row.id == kBonusGameWheelOfFortune) {
            game.wait(0.3);
        } else {
            game.waitUntil(
                "the pick's prize", [&] { return shownCoins(game) > 0; }, 5);
            shared->seenCoins = shownCoins(game);
        }
        ASSERT_TRUE(game.calls(kReport).empty()) << "the game is still being played";
        if (row.cut == kDisconnect) SceneManager::manager().runSceneDisconnect();
    }

    void record(const Game& game) const {
        for (const Game::Fields& report : game.calls(kReport)) shared->reported += reportedBonusPrize(report);
        shared->reports += static_cast<int>(game.calls(kReport).size());
        const PlexoraBasicGateway& levels = PlexoraBasicGateway::gateway();
        shared->wallet = shownWallet() - shared->reported;
        shared->level = levels.getLevel();
        shared->experience = levels.getLevelExperience();
    }

    // Plays the row's flow on settings of its own, and reopens them if the flow ended its process.
    Outcome run(const Row& row, const char* file) {
        *shared = {};
        const auto play = [&] {
            Game game{saved({.coins = kCoins, .bonusPoints = kBonusPoints, .level = kLevel}, file)};
            buy(game, row.id);
            cut(game, row);
            if (endsTheProcess(row.cut)) {
                game.enterBackground();
                record(game);
                _exit(0); // as the system ends it, with nothing more written
            }
            game.wait(6);
            record(game);
        };
        const auto reopen = [&] {
            Game game{saved({.level = {}, .skipsLoader = false}, file)};
            game.wait(6);
            record(game);
        };
        if (!runInProcesses({{file, play}}, 1)) return {.reports = -1};
        if (endsTheProcess(row.cut) && !runInProcesses({{"restart", reopen}}, 1)) return {.reports = -1};
        return *shared;
    }

    TemporaryFolder folder;
    Outcome* shared = static_cast<Outcome*>(
        mmap(nullptr, sizeof(Outcome), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
};

TEST_P(BoughtGame, CutShortLeavesThePlayerAsPlayingItOut) {
    const Row row = GetParam();
    const Outcome playedOut = run({row.id, kPlayedOut}, "played-out.db");
    ASSERT_EQ(playedOut.reports, 1);
    EXPECT_EQ(playedOut.level, kLevel + 1);
    if (row.cut == kPlayedOut) return;

    const Outcome cutShort = run(row, "cut-short.db");
    EXPECT_EQ(cutShort, playedOut);
    EXPECT_GE(cutShort.reported.coins, cutShort.seenCoins) << "the player saw the game gather more";
}

INSTANTIATE_TEST_SUITE_P(, BoughtGame,
                         testing::Values(Row{kBonusGameVelmaro, kPlayedOut}, Row{kBonusGameVelmaro, kEndedInTheLobby},
                                         Row{kBonusGameVelmaro, kEndedBeforeAMove},
                                         Row{kBonusGameVelmaro, kEndedAfterAMove},
                                         Row{kBonusGameVelmaro, kDisconnectInTheLobby},
                                         Row{kBonusGameVelmaro, kDisconnect},
                                         Row{kBonusGameWheelOfFortune, kEndedAfterAMove}),
                         testing::PrintToStringParamName());

} // namespace
