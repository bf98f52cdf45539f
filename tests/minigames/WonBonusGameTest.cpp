// A bonus game that the player has won or bought is paid and reported once, however it ends: played out, cut short
// while it is played, or left on the machine before it has opened.

#include <gtest/gtest.h>

#include "backend/SyncManager.h"
#include "core/UserStoreManager.h"
#include "minigames/BonusGamePlayScene.h"
#include "scenes/SceneManager.h"
#include "slot/JackpotSimpleManager.h"
#include "slot/ModelLevel.h"
#include "support/BonusPlayer.h"
#include "support/Machine.h"
#include "support/MessageBox.h"
#include "support/Replies.h"
#include "support/Wallet.h"

namespace {

constexpr const char* kReport = "a.bonusgame.complete";
constexpr int kMultiplier = 2;

// The one report of the game, with a prize, and a wallet that has gained just that since `before`. Answers the prize.
UserCurrency expectPaidOnce(const Game& game, kBonusGameId id, const UserCurrency& before, float multiplier) {
    const std::vector<Game::Fields> reports = game.calls(kReport);
    EXPECT_EQ(reports.size(), 1u);
    if (reports.size() != 1) return {};
    EXPECT_EQ(std::stoi(reports[0].at("bgcid")), id);
    EXPECT_EQ(std::stof(reports[0].at("bgcmpi")), multiplier);
    EXPECT_GE(std::stof(reports[0].at("bgcmpu")), multiplier);
    const UserCurrency prize = reportedBonusPrize(reports[0]);
    EXPECT_FALSE(prize.isEmpty());
    EXPECT_EQ(shownWallet(), before + prize);
    return prize;
}

// The ways in which a game in play is cut short: each replaces its scene.
enum Cut { kPlayedOut, kSceneDisconnect, kByServer, kBannersByServer, kLogIn };

void cut(Game& game, Cut how) {
    switch (how) {
        case kPlayedOut:
            playBonusGame(game);
            collectBonusPrize(game);
            return;
        case kSceneDisconnect: SceneManager::manager().runSceneDisconnect(); break;
        case kByServer:
        case kBannersByServer:
            UserStoreManager::manager().setFeatureEnabled_noBnrAds(true); // for the server to turn the banner back on
            answerNextCall(game, how == kByServer ? kDisconnect : kBannersBack);
            SyncManager::manager().syncSendRequest("a.sync");
            break;
        case kLogIn:
            // Its button takes turns with the piggy bank's.
            game.waitUntil("the top bar's menu", [&] {
                if (game.shows("ui-topbar/dropmenu/item-settings.png")) return true;
                game.tap("ui-topbar/btn-menu.png");
                return false;
            });
            game.tap("ui-topbar/dropmenu/item-settings.png");
            waitForPage(game);
            game.tap("LOG IN");
            break;
    }
    game.waitUntil(
        "the game's scene to go", [&] { return !game.scene<BonusGamePlayScene>(); }, 10);
    game.wait(1);
}

// When a game is cut short.
enum Moment { kBeforeItStarts, kAfterAMove, kInAMove };

struct Row {
    kBonusGameId id;
    Moment moment;
    Cut how;
};

void PrintTo(const Row& row, std::ostream* out) {
    constexpr const char* kMoments[] = {"BeforeItStarts", "AfterAMove", "InAMove"};
    constexpr const char* kCuts[] = {"PlayedOut", "SceneDisconnect", "ServerDisconnect", "BannersBack", "LogIn"};
    *out << row.id << (row.how == kPlayedOut ? "" : kMoments[row.moment]) << kCuts[row.how];
}

class WonBonusGame : public testing::TestWithParam<Row> {
protected:
    WonBonusGame() {
        machine.logic_gameplayId = kGameplayTarquell;
        DealJackpotStruct jackpot;
        jackpot.type = DealJackpotStruct::kTypeRoyal;
        jackpot.amount = 9'000'000;
        jackpot.divisorStandard = 100;
        jackpot.baseCoinAmount = 5'000;
        JackpotSimpleManager::manager().setJackpotRecord(machine.logic_gameplayId, jackpot);
    }

    ModelLevel machine; // for the jackpot's wheel, which has none without one
    Game game{{.coins = 10'000, .gems = 100, .level = 60}};
};

// Every game is played out once, and cut short at three moments, each in another way. The jackpot's wheel hides the
// top bar, so no one logs in over it.
TEST_P(WonBonusGame, IsPaidAndReportedOnceHoweverItEnds) {
    const auto [id, moment, how] = GetParam();
    const UserCurrency before = shownWallet();
    ModelLevel* from = id == kBonusGameJackpot ? &machine : nullptr;
    if (how == kPlayedOut || moment != kBeforeItStarts) {
        openBonusGame(game, id, kMultiplier, {}, from);
        game.wait(2);
    } else {
        SceneManager::manager().runSceneBonusGamePlay(id, from, kMultiplier, {});
        game.waitForScene<BonusGamePlayScene>();
    }
    if (how != kPlayedOut && moment != kBeforeItStarts) {
        tapInBonusGame(game);
        game.wait(moment == kAfterAMove ? 5 : 0.3);
    }
    cut(game, how);
    expectPaidOnce(game, id, before, kMultiplier);
}

std::vector<Row> rows() {
    constexpr kBonusGameId kGames[] = {
        kBonusGameNineCards, kBonusGameWheelOfFortune, kBonusGameJackpot,  kBonusGameVelmaro,
        kBonusGameBramblo,   kBonusGameNusqeth,        kBonusGameGrevholm, kBonusGamePumbrel,
        kBonusGameJolvenna,  kBonusGameOskavir,        kBonusGameRosquin,  kBonusGameDontasco,
        kBonusGameTuttavel,  kBonusGameYulbrand,       kBonusGameHarpello, kBonusGameTrapezzo,
    };
    constexpr Cut kCuts[] = {kSceneDisconnect, kByServer, kBannersByServer, kLogIn};
    std::vector<Row> table;
    for (int game = 0; game < std::ssize(kGames); ++game) {
        const kBonusGameId id = kGames[game];
        table.push_back({id, kBeforeItStarts, kPlayedOut});
        for (const Moment moment : {kBeforeItStarts, kAfterAMove, kInAMove}) {
            Cut how = kCuts[(game + moment) % std::ssize(kCuts)];
            if (id == kBonusGameJackpot && how == kLogIn) how = kSceneDisconnect;
            table.push_back({id, moment, how});
        }
    }
    return table;
}

INSTANTIATE_TEST_SUITE_P(, WonBonusGame, testing::ValuesIn(rows()), testing::PrintToStringParamName());

// When the player leaves a machine that has won a bonus game, or else plays the game out.
enum Leaving { kPlayingItOut, kWhileTheReelsTurn, kWhileItCelebrates, kWhileItsPopupShows };

struct SpinRow {
    kGameplayId machine;
    Leaving when;
    bool byBackKey;
};

void PrintTo(const SpinRow& row, std::ostream* out) {
    constexpr const char* kMoments[] = {"PlayingItOut", "WhileTheReelsTurn", "WhileItCelebrates", "WhileItsPopupShows"};
    *out << row.machine << kMoments[row.when] << (row.when == kPlayingItOut ? "" : row.byBackKey ? "ByBackKey" : "");
}

class BonusGameWonOnASpin : public testing::TestWithParam<SpinRow> {};

// The game's bonus points come with it, and the spin's own coins.
TEST_P(BonusGameWonOnASpin, IsPaidWithItsPointsOnceHoweverTheMachineIsLeft) {
    const auto [id, when, byBackKey] = GetParam();
    Game game{{.coins = 1'000'000, .level = 60}};
    Machine machine{game, id};
    const kBonusGameId bonusGame = machine.model().logic_bonusGameId;
    UserCurrency due = shownWallet();
    due.coins -= machine.totalBet();
    machine.spin(machine.gridFor(kSpecialWinActionBonusGame));
    const LastSpinEventParamsStruct spin = machine.model().state_lastSpin;
    const auto won = std::ranges::find(spin.winSpecials, kSpecialWinActionBonusGame,
                                       [](const SlotWinSpecialStruct& special) { return special.rule.action; });
    ASSERT_NE(won, spin.winSpecials.end());
    due.coins += spin.totalWin;
    due.bonusPoints += won->rule.parameter;

    if (when == kWhileItCelebrates) machine.waitFor(SlotMachineNode::kStateShowingSpecial);
    if (when == kWhileItsPopupShows || when == kPlayingItOut) {
        game.waitFor("Play Bonus");
        game.wait(when == kPlayingItOut ? 4 : 1);
    }
    if (when != kPlayingItOut) byBackKey ? game.backKey() : game.tap("ui-topbar/btn-close.png");
    // Over the popup the key answers it as its one button does, and the game opens.
    if (when == kPlayingItOut || (when == kWhileItsPopupShows && byBackKey)) {
        if (when == kPlayingItOut) game.tap("Play Bonus");
        game.waitForScene<BonusGamePlayScene>();
        playBonusGame(game);
        collectBonusPrize(game);
        machine.playOut();
        game.wait(2); // for the points that fly from the popup, which waited under the game
    } else {
        game.wait(2);
        EXPECT_FALSE(game.scene<BonusGamePlayScene>());
    }
    expectPaidOnce(game, bonusGame, due, static_cast<float>(won->rule.value));
}

std::vector<SpinRow> spinRows() {
    std::vector<SpinRow> table;
    for (const kGameplayId machine : {kGameplayQuenvath, kGameplayNusqeth}) {
        table.push_back({machine, kPlayingItOut, false});
        for (const Leaving when : {kWhileTheReelsTurn, kWhileItCelebrates, kWhileItsPopupShows}) {
            for (const bool byBackKey : {false, true}) table.push_back({machine, when, byBackKey});
        }
    }
    for (const kGameplayId machine : {kGameplayVelmaro, kGameplayYulbrand, kGameplayPumbrel, kGameplayBramblo,
                                      kGameplayGrevholm, kGameplayJolvenna, kGameplayRosquin, kGameplayOskavir,
                                      kGameplayDontasco, kGameplayTuttavel, kGameplayHarpello, kGameplayTrapezzo}) {
        table.push_back({machine, kWhileItsPopupShows, false});
    }
    return table;
}

INSTANTIATE_TEST_SUITE_P(, BonusGameWonOnASpin, testing::ValuesIn(spinRows()), testing::PrintToStringParamName());

// A bought game cut short in play is the player's as a won one is: played out unseen, paid and reported once, and its
// price stays spent.
class BoughtBonusGame : public testing::TestWithParam<Cut> {};

TEST_P(BoughtBonusGame, CutShortIsPaidAndReportedOnce) {
    Game game{{.coins = 10'000, .bonusPoints = 500, .level = 60}};
    const UserCurrency before = shownWallet(); // the lobby would have taken the price
    openBonusGame(game, kBonusGameNusqeth, 1, {.bonusPoints = 40});
    game.wait(2);
    tapInBonusGame(game);
    game.wait(0.3);
    cut(game, GetParam());
    expectPaidOnce(game, kBonusGameNusqeth, before, 1);
    ASSERT_EQ(game.calls(kReport).size(), 1u);
    EXPECT_EQ(std::stoi(game.calls(kReport)[0].at("bgcspbp")), 40);
}

std::string cutName(const testing::TestParamInfo<Cut>& cut) {
    constexpr const char* kNames[] = {"PlayedOut", "SceneDisconnect", "ServerDisconnect", "BannersBack", "LogIn"};
    return kNames[cut.param];
}

INSTANTIATE_TEST_SUITE_P(, BoughtBonusGame, testing::Values(kSceneDisconnect, kByServer, kLogIn), cutName);

} // namespace
