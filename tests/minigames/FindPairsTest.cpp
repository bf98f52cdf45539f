/*
 * Plays the two games of hidden pairs and checks the coins paid for them and the moment of the
 * report. openTile() turns a tile and tells its icon by the node's tag; two such numbers look up a
 * multiplier in the rules that the test is run with. After a pair the tests wait for it to resolve
 * before they open the next.
 */
#include <algorithm>
#include <map>
#include <ranges>

#include <gtest/gtest.h>

#include "engine/headless/ManualClock.h"
#include "slot/ModelLevel.h"
#include "support/BonusPlayer.h"
#include "support/Game.h"

namespace {

struct PairGame {
    kBonusGameId id;
    std::size_t tiles;
    int pairs;
    std::map<int, int> multipliers; // by the two icon numbers, the lower first
};

void PrintTo(const PairGame& pairGame, std::ostream* out) {
    *out << pairGame.id;
}

class FindPairs : public testing::TestWithParam<PairGame> {
protected:
    // Answers the number of the icon that the tile gives way to.
    int openTile() {
        game.tap("icon-hidden.png");
        for (const Node* node : game.visibleNodes()) {
            if (node->tag() >= 1 && node->tag() <= 3) return node->tag();
        }
        // No icon gives 0, a number that no key of `multipliers` contains, so the lookup throws.
        return 0;
    }

    std::size_t hiddenTiles() const { return game.findAll("icon-hidden.png").size(); }

    Game game;
};

TEST_P(FindPairs, PaysTheTotalBetTimesThePairsThatWereOpened) {
    const PairGame& rules = GetParam();
    ModelLevel machine;
    machine.state_betValue = 30;
    machine.state_linesCount = 9;

    for (int round = 0; round < 4; ++round) {
        const std::int64_t coins = game.coins();
        openBonusGame(game, rules.id, 1, {}, &machine);
        ASSERT_EQ(hiddenTiles(), rules.tiles);

        int sum = 0;
        for (int pair = 1; pair <= rules.pairs; ++pair) {
            const int first = openTile();
            const int second = openTile();
            // The key puts the lower icon first: 3 and then 1 make 10 * 1 + 3 = 13, worth 5 in the
            // first game.
            sum += rules.multipliers.at(10 * std::min(first, second) + std::max(first, second));
            game.tap("icon-hidden.png");
            EXPECT_EQ(hiddenTiles(), rules.tiles - 2 * pair) << "a tap while a pair resolves is ignored";
            game.wait(3.5);
        }
        playBonusGame(game);
        collectBonusPrize(game);
        // The total bet is 30 on 9 lines, 270.
        EXPECT_EQ(game.coins(), coins + 270 * sum);
    }
}

TEST_P(FindPairs, HandsThePrizeOverOneAndAHalfSecondsAfterTheLastTileHasTurned) {
    openBonusGame(game, GetParam().id);
    for (int pair = 0; pair < GetParam().pairs; ++pair) {
        openTile();
        openTile();
        game.wait(3.5);
    }
    std::map<const Node*, double> turned; // when each hidden tile began to shrink
    game.waitUntil("the report", [&] {
        for (const Node* tile : game.findAll("icon-hidden.png")) {
            // Polled again and again, so try_emplace keeps the time at which a tile was first seen
            // shrinking.
            if (tile->scale() < 0.54f) turned.try_emplace(tile, game.clock->now());
        }
        return !game.calls("a.bonusgame.complete").empty();
    });
    // Of 16 tiles 4 pairs leave 8 to turn; a wrong count stops here, before max() could meet an
    // empty range.
    ASSERT_EQ(turned.size(), GetParam().tiles - 2 * GetParam().pairs);
    const double lastTurn = std::ranges::max(turned | std::views::values);
    EXPECT_NEAR(game.clock->now() - lastTurn, 1.5, 0.05);
}

INSTANTIATE_TEST_SUITE_P(
    , FindPairs,
    testing::Values(PairGame{kBonusGameTuttavel, 16, 4, {{23, 1}, {33, 2}, {13, 5}, {22, 10}, {12, 25}, {11, 50}}},
                    PairGame{kBonusGameTrapezzo, 12, 3, {{23, 1}, {33, 3}, {13, 7}, {22, 15}, {12, 35}, {11, 75}}}));

} // namespace
