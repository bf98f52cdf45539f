// Each flow that the backend pays for or must hear of, with its reply, and with its reply lost after the backend has
// acted (or a report lost on its way): the game asks again at the next sync, in a new process, or on a return from the
// background, and gets what was granted once.

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>
#include <unistd.h>

#include "app/GameIds.h"
#include "backend/Database.h"
#include "backend/Seals.h"
#include "common/Processes.h"
#include "core/Helper.h"
#include "core/UserStoreManager.h"
#include "dialogs/MsgBoxNode.h"
#include "economy/GiftManager.h"
#include "engine/Files.h"
#include "engine/drivers/SqliteStore.h"
#include "engine/headless/ScriptedHttp.h"
#include "platform/StoreKitGateway.h"
#include "scenes/MainMenuScene.h"
#include "support/MessageBox.h"
#include "support/PlayedHost.h"
#include "support/Popups.h"
#include "support/TemporaryFolder.h"
#include "support/Wallet.h"
#include "widgets/StdButtonNode.h"

namespace {

// Short of the sync that follows a failure, so that only the event that a row names can make good a lost reply.
constexpr double kFlowSeconds = 3;
constexpr double kBackgroundSeconds = 1;
constexpr double kSettleSeconds = 4;
constexpr double kMoreThanASyncAfterAFailure = 20;
constexpr double kSyncSeconds = 60;
constexpr double kWheelSpinSeconds = 15; // from the tap on its button until its prize is presented
constexpr std::int64_t kEightDays = 8 * 24 * 60 * 60;

constexpr const char* kClose = "ui-msgbox/button-close.png";
constexpr const char* kWheelSpin = "wheel-of-fortune/button.png";
constexpr const char* kReport = "a.bonusgame.complete";

// The boosts are those of a new player.
constexpr UserCurrency kStart{
    .coins = 100'000, .gems = 20, .bonusPoints = 50, .boosts2x = 5, .boosts3x = 3, .boosts5x = 2};

// The store takes a second.
void storeTakesASecond(Game& game) {
    game.host->methods["payForProduct"] = [&game](const PlayedHost::Arguments&) {
        game.host->later(1, [] { StoreKitGateway::gateway().notifyPurchaseDidSuccessComplete(); });
        return "SUCCESS";
    };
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

void piggyBankPurchase(Game& game) {
    storeTakesASecond(game);
    openPiggyBank(game);
    game.tap("$2.99");
}

void dealPurchase(Game& game) {
    storeTakesASecond(game);
    openDeal(game);
    game.tap("$1.99");
}

void shopPurchase(Game& game) {
    storeTakesASecond(game);
    openBox(game, "a.shop:coins");
    game.tap("$2.99");
}

// The due one comes first.
void claimFirstDue(Game& game, const std::string& box) {
    openBox(game, box);
    game.tap(*game.findAll("COLLECT").back());
}

// Three gifts make the quest due.
void questClaim(Game& game) {
    openBox(game, "a.gifts");
    for (std::size_t slot = 0; slot < 3; ++slot) {
        game.tapAt(game.findAll<StdButtonNode>().at(2 - slot)->toWorld({}));
        collectRewardScene(game);
        waitForPage(game);
    }
    game.tap(kClose);
    claimFirstDue(game, "a.quests");
}

// The player's level is that of an achievement.
void achievementClaim(Game& game) {
    claimFirstDue(game, "a.achievements");
}

// From the icon of another of the house's games, which is installed.
void treasuryCollect(Game& game) {
    showAnotherHouseGame(game);
    game.tap("button-back.png");
}

// Until the video has played and the backend has been told.
void videoReward(Game& game) {
    openBox(game, "a.gifts");
    game.tap("WATCH");
    game.waitUntil("the video", [&] { return !game.calls("a.transaction.confirm.rwvideo").empty(); });
}

// The lobby's daily spin, which opens the wheel of fortune once the backend has granted it.
void wheelGift(Game& game) {
    game.waitFor("SPIN   NOW");
    game.tap("btn-wheel.png");
}

// Until the wheel has stopped and its prize, which has gone in a report, is presented.
void wheelSpin(Game& game) {
    wheelGift(game);
    game.tap(game.waitFor(kWheelSpin));
    game.waitFor("Collect");
}

struct Flow {
    const char* name;
    const char* action; // whose reply is lost: that of its first call, or of the first that carries `field`
    void (*play)(Game&);
    UserCurrency gain;
    const char* tally;    // the backend's count of what it has granted
    GameSetup setup = {}; // for the first process, and the player's package and level for each
    const char* field = nullptr;
    int bonusGames = 0;          // that it plays, each reported once: their prizes add to its gain
    bool isLostOnTheWay = false; // the request itself, before the backend has heard it
};

const Flow kFlows[] = {
    {"DailyGift", "a.gift.collect", dailyGift, {.coins = 5'000}, "gift:501:collected", {.showsPopups = true}},
    {"CoinsGift", "a.gift.collect", coinsGift, {.coins = 25'000}, "gift:502:collected"},
    {"PiggyBank", "a.transaction.confirm.piggy", piggyBankPurchase, {.coins = 300'000, .gems = 10}, "piggyBanks"},
    {"Deal", "a.transaction.confirm.deal", dealPurchase, {.coins = 1'000'000}, "deals"},
    {"Shop", "a.transaction.confirm.shop", shopPurchase, {.coins = 660'000}, "products"},
    {"Quest", "a.quests", questClaim, {.coins = 35'000, .gems = 2, .bonusPoints = 20}, "quests", {}, "claim"},
    {"Achievement", "a.achievements", achievementClaim, {.boosts3x = 5}, "achievements", {.level = 5}, "claim"},
    {"Treasury",
     "a.treasury.collect",
     treasuryCollect,
     {.coins = 50'000},
     "treasuries",
     {.package = "com.tarvol.velmaro", .skipsLoader = false}},
    {"Video", "a.transaction.confirm.rwvideo", videoReward, {.coins = 10'000}, "videos"},
    {"WheelGift", "a.gift.collect", wheelGift, {}, "gift:505:collected", {}, nullptr, 1},
    {"WheelReport", kReport, wheelSpin, {}, "bonusGames", {}, nullptr, 1},
    {"WheelReportOnItsWay", kReport, wheelSpin, {}, "bonusGames", {}, nullptr, 1, true},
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

// Both processes of a restart keep the player's settings, the backend's players and the bonus games' reports that the
// backend has heard in this disk.
class Disk {
public:
    GameSetup setup(const Flow& flow, bool isFirst) const {
        GameSetup setup = isFirst ? flow.setup : GameSetup{.level = flow.setup.level, .package = flow.setup.package};
        setup.store = std::make_shared<SqliteStore>(folder / "settings");
        setup.backendDatabase = folder / "players";
        if (isFirst) {
            setup.coins = kStart.coins.value;
            setup.gems = kStart.gems;
            setup.bonusPoints = kStart.bonusPoints;
        }
        return setup;
    }

    std::int64_t tally(const char* fact) {
        local::Database players(folder / "players");
        return std::stoll(players.run("SELECT total(value) FROM facts WHERE name = ?", {fact})[0][0]);
    }

    // Puts a time that the backend keeps in the past, as though its wait were over.
    void makeDue(const char* fact) {
        local::Database players(folder / "players");
        players.run("UPDATE facts SET value = '0' WHERE name = ?", {fact});
    }

    // Puts the times that the backend gave its answers at into the past.
    void ageAnswers(std::int64_t seconds) {
        local::Database players(folder / "players");
        players.run(
            "UPDATE facts SET value = (CAST(value AS INTEGER) - ?) || substr(value, instr(value, ' ')) "
            "WHERE name LIKE 'answer:%;'",
            {std::to_string(seconds)});
    }

    // Each under its id, so that a repeat is the same report.
    void noteReports(const Game& game) const {
        for (const Game::Fields& report : game.calls(kReport)) {
            std::ofstream file(folder / (kReportFile + report.at("bz_rqid")));
            for (const auto& [name, value] : report) file << name << '=' << value << '&';
        }
    }

    // What the reports say that the bonus games gave.
    UserCurrency reportedPrizes() const {
        UserCurrency prizes;
        for (const auto& file : std::filesystem::directory_iterator(folder.path())) {
            if (!file.path().filename().string().starts_with(kReportFile)) continue;
            Game::Fields report;
            const std::string text = (std::ostringstream() << std::ifstream(file.path()).rdbuf()).str();
            for (const std::string& field : tarvol::Helper::splitString(text, '&')) {
                const std::size_t equals = field.find('=');
                report[field.substr(0, equals)] = field.substr(equals + 1);
            }
            prizes += reportedBonusPrize(report);
        }
        return prizes;
    }

private:
    static constexpr const char* kReportFile = "report-";

    TemporaryFolder folder;
};

// The fields of a request, out of their seal.
local::Form fieldsOf(const HttpRequest& request) {
    const local::Form body(request.form.value_or(""));
    return body.has("pckd") ? local::Form(body.text("pckd")) : body;
}

// Withholds the reply of the flow's request, once the backend has acted on it, or the request itself for a flow whose
// request is lost on its way.
void loseFirstReply(Game& game, const Flow& flow) {
    game.http->responder = [&game, &flow, isLost = false](const HttpRequest& request) mutable {
        const bool isFlows = request.url.find("action=" + std::string(flow.action) + '&') != std::string::npos &&
                             (!flow.field || fieldsOf(request).has(flow.field));
        if (isLost || !isFlows) return game.askBackend(request);
        isLost = true;
        if (!flow.isLostOnTheWay) game.askBackend(request);
        return HttpResponse{};
    };
}

// Closes an error, spins a wheel that opens and collects whatever reward comes.
void settle(Game& game, double seconds) {
    for (double waited = 0; waited < seconds; waited += 0.5) {
        if (Engine::director().isSettled() && game.shows("OK")) game.tap("OK");
        if (Engine::director().isSettled() && game.shows(kWheelSpin)) game.tap(kWheelSpin);
        if (Engine::director().isSettled() && game.shows("Collect")) game.tap("Collect");
        game.wait(0.5);
    }
}

// The first process ends without a word, as one in the background does; its data folder goes with it.
void playInAProcessThatEnds(const Disk& disk, const Flow& flow) {
    const bool hasPlayed = runInProcesses({{"the first process",
                                            [&] {
                                                Game first(disk.setup(flow, true));
                                                loseFirstReply(first, flow);
                                                flow.play(first);
                                                first.wait(kFlowSeconds);
                                                disk.noteReports(first);
                                                std::filesystem::remove_all(Engine::files().writablePath());
                                                _exit(0);
                                            }}},
                                          1);
    ASSERT_TRUE(hasPlayed);
}

class LostReply : public testing::TestWithParam<Row> {};

TEST_P(LostReply, IsGrantedOnceAndReachesTheWallet) {
    const auto& [flow, loss] = GetParam();
    Disk disk;
    std::optional<Game> game;
    if (loss == Loss::kUntilRestart) {
        ASSERT_NO_FATAL_FAILURE(playInAProcessThatEnds(disk, flow));
        game.emplace(disk.setup(flow, false));
    } else {
        game.emplace(disk.setup(flow, true));
        if (loss != Loss::kNone) loseFirstReply(*game, flow);
        flow.play(*game);
        game->wait(kFlowSeconds);
        if (loss == Loss::kUntilNextSync) settle(*game, kMoreThanASyncAfterAFailure);
        if (loss == Loss::kUntilForeground) game->spendInBackground(kBackgroundSeconds);
    }
    settle(*game, kSettleSeconds + flow.bonusGames * kWheelSpinSeconds);

    disk.noteReports(*game);
    EXPECT_EQ(shownWallet(), kStart + flow.gain + disk.reportedPrizes());
    EXPECT_EQ(disk.tally(flow.tally), 1);
    EXPECT_EQ(disk.tally("bonusGames"), flow.bonusGames);
}

// The repeat's answer holds the gifts as they were when the backend first gave it. The player comes back once the daily
// gift is due again, while the backend is out of reach, and is in the lobby when it comes back: the game has the gift
// due before the reward of the repeat has been collected.
TEST(LostReplyUntilRestart, LeavesTheGiftsAsTheBackendHasThemNow) {
    const Flow& flow = kFlows[0];
    ASSERT_STREQ(flow.name, "DailyGift");
    Disk disk;
    ASSERT_NO_FATAL_FAILURE(playInAProcessThatEnds(disk, flow));
    disk.makeDue("gift:501:readyAt");

    GameSetup setup = disk.setup(flow, false);
    setup.online = false;
    setup.showsPopups = true;
    Game game(setup);
    game.waitForScene<MainMenuScene>();
    game.setOnline(true);
    game.waitUntil("the repeat", [&] { return !game.calls(flow.action).empty(); });
    game.wait(kSettleSeconds);
    EXPECT_TRUE(GiftManager::manager().getConfigByType(GiftManager::kGiftDaily)->isReadyToCollect());

    settle(game, kSettleSeconds);
    EXPECT_EQ(shownWallet(), kStart + flow.gain);
}

// The player comes back after more than a week. The repeat's answer is the first one, and once the game has applied
// it, its requests tell the backend that no repeat of it will come.
TEST(LostReplyUntilRestart, IsGrantedOnceAfterAWeekAway) {
    const Flow& flow = kFlows[1];
    ASSERT_STREQ(flow.name, "CoinsGift");
    Disk disk;
    ASSERT_NO_FATAL_FAILURE(playInAProcessThatEnds(disk, flow));
    disk.ageAnswers(kEightDays);

    Game game(disk.setup(flow, false));
    game.waitUntil("the repeat", [&] { return !game.calls(flow.action).empty(); });
    const Game::Fields repeat = game.calls(flow.action).at(0);
    const std::string& id = repeat.at("bz_rqid");
    const std::int64_t counter = std::stoll(id.substr(id.rfind('-') + 1));
    settle(game, kSettleSeconds);
    EXPECT_EQ(shownWallet(), kStart + flow.gain);
    EXPECT_EQ(disk.tally(flow.tally), 1);

    EXPECT_LE(std::stoll(repeat.at("bz_rqkeep")), counter);
    ASSERT_FALSE(game.calls("a.sync").empty());
    EXPECT_GT(std::stoll(game.calls("a.sync").back().at("bz_rqkeep")), counter);
}

// A collect whose reply is lost belongs to the player who asked: it is not sent while the device plays as a guest after
// a logout, and goes once the account's player is back, who is granted it once.
TEST(LostReplyOfAPlayerWhoLeft, WaitsForThePlayerToBeBack) {
    const Flow& flow = kFlows[1];
    ASSERT_STREQ(flow.name, "CoinsGift");
    Disk disk;
    Game game(disk.setup(flow, true));
    logIn(game);
    game.tap(kClose);
    const std::string player = UserStoreManager::manager().getGlobalUserId();
    loseFirstReply(game, flow);
    flow.play(game);
    game.wait(kFlowSeconds);
    settle(game, kSettleSeconds);
    game.tap(kClose);

    openBox(game, "a.profile:me:settings");
    game.tap("LOG OUT");
    game.waitUntil("the lobby", [] { return !MsgBoxNode::isShowingNow(); });
    ASSERT_NE(UserStoreManager::manager().getGlobalUserId(), player);
    settle(game, kMoreThanASyncAfterAFailure + kSyncSeconds);
    game.spendInBackground(kBackgroundSeconds);
    settle(game, kSettleSeconds);
    EXPECT_EQ(game.calls(flow.action).size(), 1u);

    openBox(game, "a.profile:me:friends");
    game.tap("LOG IN");
    game.waitUntil(
        "the repeat", [&] { return game.calls(flow.action).size() == 2; }, kSyncSeconds);
    EXPECT_EQ(UserStoreManager::manager().getGlobalUserId(), player);
    settle(game, kSettleSeconds);
    EXPECT_EQ(shownWallet(), kStart + flow.gain);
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
