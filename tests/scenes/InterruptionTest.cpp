// Each flow that moves money is cut short at every quarter second, in every way, in a copy of the process.

#include <memory>

#include <gtest/gtest.h>

#include "common/Processes.h"
#include "engine/Sprite.h"
#include "minigames/BonusGamePlayScene.h"
#include "platform/StoreKitGateway.h"
#include "scenes/SceneManager.h"
#include "slot/RewardManager.h"
#include "support/BareScene.h"
#include "support/BonusPlayer.h"
#include "support/DoubleGamePlayer.h"
#include "support/Machine.h"
#include "support/PlayedHost.h"
#include "support/Popups.h"

namespace {

// Copying a process is dear under the sanitizers, so they get every sixth cut and the release build gets all.
constexpr int kStepsBetweenCuts = __has_feature(address_sanitizer) ? 90 : 15;
constexpr double kSettleSeconds = 1.5;

struct Wallet {
    std::int64_t coins = 0;
    int gems = 0;
    int bonusPoints = 0;

    bool operator==(const Wallet&) const = default;
};

std::string describe(const Wallet& wallet) {
    return testing::PrintToString(std::tuple(wallet.coins, wallet.gems, wallet.bonusPoints));
}

void pressWhenShown(Game& game, const std::string& caption) {
    game.waitFor(caption);
    game.wait(1.5);
    game.tap(caption);
}

class Trial {
public:
    explicit Trial(const GameSetup& setup) : game(setup) {}

    // From now on the flow is cut short. The account is asked after every step, in the copies too, to bring `due` up
    // to date with what the player has seen.
    void begin(Callback account = [] {}) {
        due = wallet();
        game.aroundStep = [this, account](const Callback& step) {
            step();
            account();
            if (!isSettling && steps++ % kStepsBetweenCuts == 0) cutInEveryWay();
        };
    }

    // Collects whatever is offered for a while, and then takes all scenes away.
    void settle() {
        isSettling = true;
        for (double waited = 0; waited < kSettleSeconds; waited += 0.5) {
            if (game.host->dialog) game.host->press("No");
            if (Engine::director().isSettled() && game.shows("Collect")) game.tap("Collect");
            game.wait(0.5);
        }
        BareScene::open(game);
        game.wait(1);
        if (!game.scene<BareScene>()) BareScene::open(game); // a reward that was held back or came late
        if (wallet() != due) throw std::runtime_error("has " + describe(wallet()) + ", not " + describe(due));
    }

    Game game;
    Wallet due;
    bool hasHeld = true;

private:
    Wallet wallet() const { return {game.coins(), game.gems(), game.bonusPoints()}; }

    const Node* closeButton() const {
        const std::vector<Sprite*> pictures = game.findAll<Sprite>();
        const auto found =
            std::ranges::find_if(pictures, [](Sprite* each) { return each->name().ends_with("btn-close.png"); });
        return found == pictures.end() ? nullptr : *found;
    }

    void cutInEveryWay() {
        std::vector<Job> jobs;
        const auto add = [&](const char* name, const Callback& cut) {
            jobs.push_back({name + (" at step " + std::to_string(steps)), [this, cut] {
                                isSettling = true;
                                cut();
                                settle();
                                _exit(0); // the data folder is the parent's to remove
                            }});
        };
        if (closeButton()) add("leave", [this] { game.tap(*closeButton()); });
        add("back key", [this] { game.backKey(); });
        add("background", [this] { game.spendInBackground(5); });
        add("disconnect", [] { SceneManager::manager().runSceneDisconnect(); });
        hasHeld &= runInProcesses(jobs, 1); // in turn, as they share the data folder
    }

    int steps = 0;
    bool isSettling = false;
};

void winningSpin(Trial& trial) {
    Game& game = trial.game;
    Machine machine{game, kGameplayQuenvath};
    const std::int64_t afterBet = game.coins() - machine.totalBet();
    machine.spin(machine.winningGrid());
    const std::int64_t win = machine.model().state_lastSpin.totalWin.value;
    ASSERT_GT(win, 0);

    trial.begin();
    trial.due.coins = afterBet + win;
    machine.playOut();
    game.wait(2);
}

void levelUpWithDouble(Trial& trial) {
    Game& game = trial.game;
    trial.begin();
    RewardManager::manager().setLevelUpRewards({.coins = 1000}, 4);
    SceneManager::manager().runSceneRewardLevelUp();
    trial.due.coins += 1000;
    game.wait(4);

    trial.due.coins += 1000;
    trial.due.gems -= 4;
    game.tap("Double");
    pressWhenShown(game, "Collect");
    game.wait(1);
}

// Price and prize are both due once the game has come to its end, which the backend is told.
void boughtBonusGame(Trial& trial) {
    Game& game = trial.game;
    game.tap("btn-bonus-games.png");
    game.wait(1);
    trial.begin([&trial, &game, start = Wallet{game.coins(), game.gems(), game.bonusPoints()}] {
        if (trial.due != start) return;
        for (const Game::Fields& prize : game.calls("a.bonusgame.complete")) {
            trial.due = {start.coins + std::stoll(prize.at("bgcbrc")), start.gems + std::stoi(prize.at("bgcbrg")),
                         start.bonusPoints - std::stoi(prize.at("bgcspbp")) + std::stoi(prize.at("bgcbrbp"))};
        }
    });
    game.tap("bonusgameicons/wheel-of-fortune.png");
    game.waitForScene<BonusGamePlayScene>(5);
    playBonusGame(game);
    collectBonusPrize(game);
}

// A win on the machine is staked on a colour, and the round counts from its fanfare.
void doubleUp(Trial& trial) {
    Game& game = trial.game;
    Machine machine{game, kGameplayQuenvath};
    machine.spin(machine.winningGrid());
    machine.playOut();
    // The round is the player's from the moment that the card is drawn, as the guess lands and the game stops taking
    // input, though the card is shown a moment later. The seed wins it.
    const auto isGuessing = std::make_shared<bool>(false);
    trial.begin([&trial, &game, isGuessing, start = game.coins(), stake = machine.model().state_lastWin.value] {
        if (*isGuessing && doubleGameChoices(game).empty()) trial.due.coins = start + stake;
    });
    const std::int64_t before = game.coins();
    game.tap("btn-double.png");
    awaitDoubleGameRound(game);
    *isGuessing = true;
    game.tap(kFirstCardColour);
    ASSERT_TRUE(awaitDoubleGameRound(game)) << "the seed is to win this round";
    game.tap("btn-take-reward.png");
    pressWhenShown(game, "Collect");
    game.wait(1);
    EXPECT_GT(trial.due.coins, before);
}

void dailyGift(Trial& trial) {
    Game& game = trial.game;
    const Node& today = game.waitFor("ui-daily-rewards/processing.png");
    game.wait(1);
    trial.begin([&trial, &game, start = game.coins()] {
        trial.due.coins = start + 5000 * std::ssize(game.calls("a.gift.collect"));
    });
    game.tap(today);
    pressWhenShown(game, "Collect");
    game.wait(1);
}

// The store takes a second.
void piggyBankPurchase(Trial& trial) {
    Game& game = trial.game;
    game.host->methods["payForProduct"] = [&](const PlayedHost::Arguments&) {
        game.host->later(1, [&trial] {
            trial.due.coins += 300'000;
            trial.due.gems += 10;
            StoreKitGateway::gateway().notifyPurchaseDidSuccessComplete();
        });
        return "SUCCESS";
    };
    openPiggyBank(game);
    trial.begin();
    game.tap("$2.99");
    pressWhenShown(game, "Collect");
    collectRewardScene(game);
}

struct Flow {
    const char* name;
    void (*play)(Trial&);
    GameSetup setup;
};

void PrintTo(const Flow& flow, std::ostream* out) {
    *out << flow.name;
}

class Interruption : public testing::TestWithParam<Flow> {};

TEST_P(Interruption, LosesAndDoublesNothing) {
    Trial trial(GetParam().setup);
    GetParam().play(trial);
    trial.settle();
    EXPECT_TRUE(trial.hasHeld);
}

// Far from the next level, whose reward would come into the account.
GameSetup veteran() {
    return {.coins = 1'000'000, .gems = 50, .bonusPoints = 500, .level = 60};
}

const Flow kFlows[] = {
    {"WinningSpin", winningSpin, veteran()},    {"LevelUpWithDouble", levelUpWithDouble, {.gems = 50}},
    {"BonusGame", boughtBonusGame, veteran()},  {"DoubleUp", doubleUp, veteran()},
    {"Gift", dailyGift, {.showsPopups = true}}, {"Purchase", piggyBankPurchase, {}},
};

INSTANTIATE_TEST_SUITE_P(, Interruption, testing::ValuesIn(kFlows));

} // namespace
