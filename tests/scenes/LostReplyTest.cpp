// Each flow that the backend pays for, with its reply, and with its reply lost after the backend has acted: the game
// asks again at the next sync, in a new process, or on a return from the background, and gets what was granted once.

#include <gtest/gtest.h>
#include <unistd.h>

#include "backend/Database.h"
#include "common/Processes.h"
#include "engine/Files.h"
#include "engine/drivers/SqliteStore.h"
#include "engine/headless/ScriptedHttp.h"
#include "platform/StoreKitGateway.h"
#include "support/MessageBox.h"
#include "support/PlayedHost.h"
#include "support/Popups.h"
#include "support/TemporaryFolder.h"
#include "widgets/StdButtonNode.h"

namespace {

// Short of the sync that follows a failure, so that only the event that a row names can make good a lost reply.
constexpr double kFlowSeconds = 3;
constexpr double kBackgroundSeconds = 1;
constexpr double kSettleSeconds = 4;
constexpr double kMoreThanASyncAfterAFailure = 20;

struct Wallet {
    std::int64_t coins = 0;
    int gems = 0;
    int bonusPoints = 0;

    bool operator==(const Wallet&) const = default;
};

void PrintTo(const Wallet& wallet, std::ostream* out) {
    *out << testing::PrintToString(std::tuple(wallet.coins, wallet.gems, wallet.bonusPoints));
}

constexpr Wallet kStart{.coins = 100'000, .gems = 20, .bonusPoints = 50};

Wallet walletOf(const Game& game) {
    return {game.coins(), game.gems(), game.bonusPoints()};
}

void dailyGift(Game& game) {
    const Node& today = game.waitFor("ui-daily-rewards/processing.png");
    game.wait(1);
    game.tap(today);
}

void coinsGift(Game& game) {
    openBox(game, "a.gifts");
    game.tapAt(game.findAll<StdButtonNode>().at(2)->toWorld({})); // the leftmost
}

// The store takes a second.
void piggyBankPurchase(Game& game) {
    game.host->methods["payForProduct"] = [&game](const PlayedHost::Arguments&) {
        game.host->later(1, [] { StoreKitGateway::gateway().notifyPurchaseDidSuccessComplete(); });
        return "SUCCESS";
    };
    openPiggyBank(game);
    game.tap("$2.99");
}

struct Flow {
    const char* name;
    const char* action; // whose reply is lost
    void (*play)(Game&);
    Wallet gain;
    const char* tally; // the backend's count of what it has granted
    bool showsPopups = false;
};

const Flow kFlows[] = {
    {"DailyGift", "a.gift.collect", dailyGift, {.coins = 5'000}, "gift:501:collected", true},
    {"CoinsGift", "a.gift.collect", coinsGift, {.coins = 25'000}, "gift:502:collected"},
    {"PiggyBank", "a.transaction.confirm.piggy", piggyBankPurchase, {.coins = 300'000, .gems = 10}, "piggyBanks"},
};

enum class Loss { kNone, kUntilNextSync, kUntilRestart, kUntilForeground };

struct Row {
    Flow flow;
    Loss loss;
};

void PrintTo(const Row& row, std::ostream* out) {
    constexpr const char* kLosses[] = {"ReplyArrives", "LostUntilNextSync", "LostUntilRestart", "LostUntilForeground"};
    *out << row.flow.name << kLosses[static_cast<int>(row.loss)];
}

// Both processes of a restart keep the player's settings and the backend's players in these disk.
class Disk {
public:
    GameSetup setup(const Flow& flow, bool isFirst) const {
        GameSetup setup{.showsPopups = flow.showsPopups && isFirst,
                        .store = std::make_shared<SqliteStore>(folder / "settings"),
                        .backendDatabase = folder / "players"};
        if (isFirst) {
            setup.coins = kStart.coins;
            setup.gems = kStart.gems;
            setup.bonusPoints = kStart.bonusPoints;
        }
        return setup;
    }

    std::int64_t tally(const char* fact) {
        local::Database players(folder / "players");
        return std::stoll(players.run("SELECT total(value) FROM facts WHERE name = ?", {fact})[0][0]);
    }

private:
    TemporaryFolder folder;
};

// Withholds the first reply of the action, once the backend has acted on it.
void loseFirstReply(Game& game, const std::string& action) {
    game.http->responder = [&game, action, isLost = false](const HttpRequest& request) mutable {
        HttpResponse reply = game.askBackend(request);
        if (isLost || request.url.find("action=" + action + '&') == std::string::npos) return reply;
        isLost = true;
        return HttpResponse{};
    };
}

// Closes an error and collects whatever reward comes.
void settle(Game& game, double seconds) {
    for (double waited = 0; waited < seconds; waited += 0.5) {
        if (Engine::director().isSettled() && game.shows("OK")) game.tap("OK");
        if (Engine::director().isSettled() && game.shows("Collect")) game.tap("Collect");
        game.wait(0.5);
    }
}

class LostReply : public testing::TestWithParam<Row> {};

TEST_P(LostReply, IsGrantedOnceAndReachesTheWallet) {
    const auto& [flow, loss] = GetParam();
    Disk disk;
    const auto playFirst = [&](Game& game) {
        if (loss != Loss::kNone) loseFirstReply(game, flow.action);
        flow.play(game);
        game.wait(kFlowSeconds);
    };

    std::optional<Game> game;
    if (loss == Loss::kUntilRestart) {
        // The first process ends without a word, as one in the background does; its data folder goes with it.
        const bool hasPlayed = runInProcesses({{"the first process",
                                                [&] {
                                                    Game first(disk.setup(flow, true));
                                                    playFirst(first);
                                                    std::filesystem::remove_all(Engine::files().writablePath());
                                                    _exit(0);
                                                }}},
                                              1);
        ASSERT_TRUE(hasPlayed);
        game.emplace(disk.setup(flow, false));
    } else {
        game.emplace(disk.setup(flow, true));
        playFirst(*game);
        if (loss == Loss::kUntilNextSync) settle(*game, kMoreThanASyncAfterAFailure);
        if (loss == Loss::kUntilForeground) game->spendInBackground(kBackgroundSeconds);
    }
    settle(*game, kSettleSeconds);

    const Wallet due{kStart.coins + flow.gain.coins, kStart.gems + flow.gain.gems,
                     kStart.bonusPoints + flow.gain.bonusPoints};
    EXPECT_EQ(walletOf(*game), due);
    EXPECT_EQ(disk.tally(flow.tally), 1);
}

std::vector<Row> rows() {
    std::vector<Row> rows;
    for (const Flow& flow : kFlows) {
        for (const Loss loss : {Loss::kNone, Loss::kUntilNextSync, Loss::kUntilRestart, Loss::kUntilForeground}) {
            rows.push_back({flow, loss});
        }
    }
    return rows;
}

INSTANTIATE_TEST_SUITE_P(, LostReply, testing::ValuesIn(rows()),
                         [](const testing::TestParamInfo<Row>& info) { return testing::PrintToString(info.param); });

} // namespace
