/*
 * Plays double-up games through the scene a player sees, and checks the wallet and the reports
 * against the table. The fixture is used in order: sitDownAt() remembers the machine's scene,
 * open() stakes the coins and starts a game, playRound() makes a choice and works out its factor
 * from the pictures and cards, and press() with expectReturnWith() leads back. The game's callback
 * fills `result`, which that last step compares with the expected payout.
 */
#include <set>

#include <gtest/gtest.h>

#include "core/Helper.h"
#include "minigames/DoubleGameScene.h"
#include "minigames/PokerCardNode.h"
#include "scenes/SceneManager.h"
#include "support/DoubleGamePlayer.h"
#include "support/Game.h"
#include "support/Machine.h"
#include "widgets/Pictures.h"

namespace {

constexpr std::int64_t kWallet = 50'000;
constexpr std::int64_t kStake = 1'000;
constexpr int kGems = 500;

struct Table {
    kDoubleGameType type;
    kGameplayId machine;
};

void PrintTo(const Table& table, std::ostream* out) {
    *out << table.type;
}

// Opens double-up games above a machine, and knows from what lies open on the table who has won a round.
class DoubleGame : public testing::Test {
protected:
    void sitDownAt(const Table& chosen) {
        table = chosen;
        game.openMachine(table.machine);
        beneath = game.scene();
    }

    void open() {
        // An answer left from an earlier game would otherwise satisfy the next expectReturnWith().
        result.reset();
        SceneManager::manager().runSceneDoubleGame(table.type, table.machine, kStake,
                                                   [this](UserMoney won) { result = won.value; });
        game.waitForScene<DoubleGameScene>();
    }

    // Answers what the round should multiply the amount by: 0 if it is lost.
    int playRound(std::size_t pick) {
        const std::vector<Node*> choices = doubleGameChoices(game);
        // Lets callers pass a number of their choice: pick 7 among 5 choices becomes 2. The list
        // must not be empty, since its size is the divisor.
        pick %= choices.size();
        Node& choice = *choices[pick];
        switch (table.type) {
            case kDoubleGameCardGuess: return guess(choice);
            case kDoubleGameCardMatch: return challengeDealer(static_cast<PokerCardNode&>(choice));
            case kDoubleGameNusqeth: return openTile(choice);
            case kDoubleGameDontasco: return openCase(choice);
        }
        return 0;
    }

    void press(const std::string& caption) {
        game.waitFor(caption);
        game.wait(5);
        game.tap(caption);
    }

    void expectReturnWith(std::int64_t amount) {
        // `result` is an empty optional until the callback runs, and an empty one equals no
        // amount, so a game that returns without reporting fails here too.
        game.waitUntil("the scene beneath", [&] { return game.scene() == beneath && Engine::director().isSettled(); });
        EXPECT_EQ(result, amount);
    }

    // Reads the values off the picture names, so an open 4 is found as f47.png. Two open tiles of
    // the same value would count as one.
    std::set<int> openTileValues() const {
        std::set<int> values;
        for (int value = 1; value <= 9; ++value) {
            if (game.shows("double-game/anim/f" + std::to_string(value) + "7.png")) values.insert(value);
        }
        return values;
    }

    Game game{{.coins = kWallet, .gems = kGems}};
    Table table{};
    const Scene* beneath = nullptr;
    std::optional<std::int64_t> result;

private:
    int guess(const Node& button) {
        const PokerCard card = game.find<PokerCardNode>()->getCardAttrs();
        const std::string name = static_cast<const Sprite*>(static_cast<const MenuItem&>(button).face())->name();
        game.tap(button);
        const std::array suits{"-hearts.png", "-diamonds.png", "-clubs.png", "-spades.png"};
        // Suits count from 1, hence the shift: for suit 2 a button ending in -diamonds.png pays 4,
        // -red.png pays 2 and -black.png nothing. A suit outside 1 to 4 makes at() throw.
        if (name.ends_with(suits.at(card.suit - 1))) return 4;
        return name.ends_with(card.suit <= 2 ? "-red.png" : "-black.png") ? 2 : 0;
    }

    int challengeDealer(const PokerCardNode& picked) {
        std::set<int> values;
        for (const PokerCardNode* card : game.findAll<PokerCardNode>()) values.insert(card->getCardAttrs().value);
        // Five different values mean that no tie can blur who has won.
        EXPECT_EQ(values.size(), 5);

        const PokerCardNode& dealers = *game.find<PokerCardNode>();
        game.tap(dealers);
        game.tap(picked);
        return picked.getCardAttrs().value > dealers.getCardAttrs().value ? 2 : 0;
    }

    int openTile(const Node& tile) {
        // Before the tap the dealer's tile is the one that lies open, so the set's first value is
        // his. From 2 to 8 it leaves room for both a higher and a lower tile.
        const int dealers = *openTileValues().begin();
        EXPECT_TRUE(dealers > 1 && dealers < 9);
        game.tap(tile);
        game.wait(1);
        EXPECT_EQ(openTileValues().size(), 2);
        // The highest open value beats the dealer's just when the player's tile is higher: a
        // dealer's 4 and a player's 7 give 7 > 4 and a factor of 2, while a player's 2 gives 4 > 4
        // and 0.
        return *openTileValues().rbegin() > dealers ? 2 : 0;
    }

    int openCase(const Node& closedCase) {
        game.tap(closedCase);
        game.wait(1.15);
        return game.shows("side_gold_10.png") ? 2 : 0;
    }
};

class EveryDoubleGame : public DoubleGame, public testing::WithParamInterface<Table> {};

// By the seed, the player takes the first win or plays on, and saves a loss or not.
TEST_P(EveryDoubleGame, PaysAndReportsWhatTheTableShowed) {
    sitDownAt(GetParam());
    std::set<std::string> endings;
    // Seeds are tried until the four endings have come up; 60 bounds the search, and the check
    // after the loop fails if one is missing.
    for (std::size_t seed = 0; seed < 60 && endings.size() < 4; ++seed) {
        SCOPED_TRACE(seed);
        tarvol::Helper::setRandSeed(static_cast<long>(seed));
        const std::int64_t coins = game.coins();
        const int gems = game.gems();
        const std::size_t reports = game.calls("a.riskgame.complete").size();
        open();
        EXPECT_EQ(game.coins(), coins - kStake);

        std::int64_t held = kStake;
        int rounds = 0;
        bool isLost = false;
        while (awaitDoubleGameRound(game)) {
            ASSERT_TRUE(!isLost && rounds < 3);
            // Until a game has ended as taken, the reward is taken after the first win. The round
            // is not counted, and the next wait should then find no further one.
            if (rounds == 1 && !endings.contains("taken")) {
                game.tap("btn-take-reward.png");
                continue;
            }
            const int factor = playRound(seed + rounds++);
            isLost = factor == 0;
            // A loss leaves the amount as it was, since saving pays just that: a win at factor 2
            // and then a saved loss bring 2,000 back.
            if (!isLost) held *= factor;
        }

        const bool saves = isLost && seed % 2 == 0;
        const std::int64_t paid = isLost && !saves ? 0 : held;
        endings.insert(saves ? "saved" : isLost ? "lost" : rounds == 3 ? "won" : "taken");
        if (saves) press("Save");
        press(paid > 0 ? "Collect" : "Close");
        expectReturnWith(paid);
        EXPECT_EQ(game.coins(), coins - kStake + paid);
        // Saving costs one gem for each round played, the lost one included.
        EXPECT_EQ(game.gems(), gems - (saves ? rounds : 0));

        const std::vector<Game::Fields> calls = game.calls("a.riskgame.complete");
        ASSERT_EQ(calls.size(), reports + 1);
        EXPECT_EQ(calls.back().at("rgcrnd"), std::to_string(rounds));
        EXPECT_EQ(calls.back().at("rgcgp"), std::to_string(table.machine));
        EXPECT_EQ(calls.back().at("rgcstartc"), std::to_string(kStake));
        // The report gives 0 for a lost game even when saving has paid the amount out.
        EXPECT_EQ(calls.back().at("rgcwinc"), std::to_string(isLost ? 0 : held));
    }
    EXPECT_EQ(endings, (std::set<std::string>{"lost", "saved", "taken", "won"}));
}

INSTANTIATE_TEST_SUITE_P(, EveryDoubleGame,
                         testing::Values(Table{kDoubleGameCardGuess, kGameplayQuenvath},
                                         Table{kDoubleGameCardMatch, kGameplayJolvenna},
                                         Table{kDoubleGameNusqeth, kGameplayNusqeth},
                                         Table{kDoubleGameDontasco, kGameplayDontasco}));

TEST_F(DoubleGame, TheRewardCanBeTakenOnlyAfterAWinAndOnlyOnce) {
    sitDownAt({kDoubleGameCardMatch, kGameplayPumbrel});
    std::int64_t coins = 0;
    // Replays from the start until the first round is won; a lost game is closed unsaved, and
    // `coins` is taken anew each time.
    while (true) {
        coins = game.coins();
        open();
        awaitDoubleGameRound(game);
        game.tap("btn-take-reward.png");
        ASSERT_FALSE(doubleGameChoices(game).empty());
        playRound(0);
        if (awaitDoubleGameRound(game)) break;
        press("Close");
        expectReturnWith(0);
    }

    game.tap("btn-take-reward.png");
    EXPECT_TRUE(doubleGameChoices(game).empty());
    game.tap("btn-take-reward.png");
    press("Collect");
    expectReturnWith(2 * kStake);
    EXPECT_EQ(game.coins(), coins + kStake);
}

TEST_F(DoubleGame, AMachinesDoubleButtonStakesTheLastWin) {
    Machine machine{game, kGameplayQuenvath};
    const std::int64_t afterBet = game.coins() - machine.totalBet();
    machine.spin(machine.winningGrid());
    machine.playOut();
    game.wait(3);
    // Without a paid win, the equal balance below would prove nothing.
    ASSERT_GT(game.coins(), afterBet);

    game.tap("btn-double.png");
    game.waitForScene<DoubleGameScene>();
    EXPECT_EQ(game.coins(), afterBet);
}

TEST_F(DoubleGame, AGameThatIsCutShortGivesTheStakeBack) {
    sitDownAt({kDoubleGameCardGuess, kGameplayQuenvath});
    open();
    awaitDoubleGameRound(game);
    SceneManager::manager().runSceneDisconnect();
    game.wait(2);
    EXPECT_EQ(game.coins(), kWallet);
}

TEST_F(DoubleGame, AnUnknownTypeLeavesWithoutTouchingTheWallet) {
    sitDownAt({kDoubleGameType{7}, kGameplayQuenvath});
    open();
    game.wait(2);
    EXPECT_EQ(game.scene(), beneath);
    EXPECT_EQ(game.coins(), kWallet);
    // The callback must not run: even a win of 0 would fill the optional.
    EXPECT_FALSE(result);
}

// In the squarest frame, where the history of the card game has the least room.
int countSpritesNamed(const Node& node, const std::string& name) {
    // Counts the node itself and then its subtree. The cast gives null for a node that is no
    // sprite, and hidden sprites count as well.
    const auto* sprite = dynamic_cast<const Sprite*>(&node);
    int count = sprite && sprite->name() == name ? 1 : 0;
    for (const Ref<Node>& child : node.children()) count += countSpritesNamed(*child, name);
    return count;
}

// The sign of the dealer's tile flies to the legend and is gone: only the open tile shows it.
TEST_F(DoubleGame, TheDealersSignLeavesNoCopyOnTheTable) {
    sitDownAt({kDoubleGameNusqeth, kGameplayNusqeth});
    open();
    awaitDoubleGameRound(game);
    game.wait(2);
    ASSERT_EQ(openTileValues().size(), 1);
    const std::string sign = "double-game/anim/f" + std::to_string(*openTileValues().begin()) + "7.png";
    EXPECT_EQ(countSpritesNamed(*game.scene(), sign), 1);
}

TEST(CardGuess, TheShownCardsStayOnScreenRoundAfterRound) {
    Game game{{.coins = kWallet, .frame = {1024, 768}}};
    game.openMachine(kGameplayQuenvath);
    SceneManager::manager().runSceneDoubleGame(kDoubleGameCardGuess, kGameplayQuenvath, kStake, {});
    game.waitForScene<DoubleGameScene>();
    const auto expectOnScreen = [&] {
        const std::vector<PokerCardNode*> cards = game.findAll<PokerCardNode>();
        EXPECT_GE(cards.size(), 3U);
        for (const PokerCardNode* card : cards) {
            const Rect drawn = card->toWorldTransform().enclose({{}, card->size()});
            EXPECT_GE(drawn.left(), 0);
            EXPECT_LE(drawn.right(), 1024);
        }
    };
    // A lost round ends the loop early; the check after it covers the table as the last round left
    // it.
    for (int round = 0; round < 3 && awaitDoubleGameRound(game); ++round) {
        expectOnScreen();
        game.tap(*doubleGameChoices(game).front());
        game.wait(4);
    }
    expectOnScreen();
}

} // namespace
