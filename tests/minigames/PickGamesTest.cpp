/*
 * Plays the bonus games in which the player picks objects, and checks their rules from outside: by
 * the sounds played, the pictures shown, the total in the bar and the coins reported. open() seeds
 * the random numbers and clears the counts, so heard() and hasEnded() speak of the current game;
 * finish() waits for the report and returns to the lobby, ready for the next open(). Since
 * outcomes hang on the seed, several tests go through seeds until the endings they want have been
 * seen. The last two tests check fixed positions and how opened cases are drawn.
 */
#include <algorithm>
#include <array>
#include <regex>
#include <set>

#include <gtest/gtest.h>

#include "core/Helper.h"
#include "core/SoundsManager.h"
#include "economy/DealsManager.h"
#include "engine/Sprite.h"
#include "engine/headless/SilentAudio.h"
#include "minigames/BonusGameGrevholmNode.h"
#include "minigames/BonusGamePlayScene.h"
#include "minigames/BonusGamePumbrelNode.h"
#include "slot/ModelLevel.h"
#include "slot/RewardManager.h"
#include "support/BonusPlayer.h"
#include "support/Game.h"
#include "widgets/RewardAmountNode.h"

namespace {

constexpr int kBaseCoins = 1'000;
// Bounds the search for rare endings; the checks after the loops fail if one has not come up by
// then.
constexpr int kMostSeeds = 40;
constexpr const char* kReport = "a.bonusgame.complete";

// Follows a game by what the player hears and by the total in the bar.
class PickGames : public testing::Test {
protected:
    void open(kBonusGameId id, int seed, int baseCoins = kBaseCoins, ModelLevel* machine = nullptr) {
        tarvol::Helper::setRandSeed(seed);
        RewardManager::manager().bonusgameSetBaseCoinsValue(id, baseCoins);
        // The sounds are cleared and the reports counted before the game opens, so that nothing
        // from the last one is taken for its own.
        game.audio->timesPlayed.clear();
        reportsBefore = game.calls(kReport).size();
        openBonusGame(game, id, 1, {}, machine);
    }

    int heard(const std::string& effect) const {
        return game.audio->timesPlayed[SoundsManager::manager().getEffectFilepath(effect)];
    }

    std::int64_t totalInBar() const {
        return readPrize(static_cast<RewardAmountNode&>(*game.find("back-reward.png")->children().front())).amount;
    }

    void tapNext() { game.tap(*bonusGameTargets(game).front()); }
    bool hasEnded() const { return game.calls(kReport).size() > reportsBefore; }

    // Waits for the end without a further tap, leaves, and answers the coins that were reported.
    std::int64_t finish() {
        game.waitUntil(
            "the report", [this] { return hasEnded(); }, 10);
        game.scene<BonusGamePlayScene>()->close();
        game.waitUntil("the lobby",
                       [this] { return !game.scene<BonusGamePlayScene>() && Engine::director().isSettled(); });
        return std::stoll(game.calls(kReport).back().at("bgcbrc"));
    }

    Game game;

private:
    std::size_t reportsBefore = 0;
};

TEST_F(PickGames, PrizesFollowTheDealOfThisGameAndNotOfTheLast) {
    constexpr int kRate = 1'000;
    for (const kBonusGameId id : {kBonusGameDontasco, kBonusGameOskavir, kBonusGameVelmaro, kBonusGameRosquin}) {
        // The boosted game comes first, so a boost that outlived its deal would show in the plain
        // game after it.
        for (const bool isBoosted : {true, false}) {
            DealActionStruct boost;
            boost.type = DealActionStruct::kDealActionBonusgameBoostWins;
            boost.bgId = id;
            boost.rate = kRate;
            DealsManager::manager().resetDealActions();
            if (isBoosted) DealsManager::manager().pushDealAction(boost);

            open(id, 1);
            while (!hasEnded()) {
                tapInBonusGame(game);
                game.wait(0.3);
            }
            // The line is drawn at 1,000 * 1,000 / 10 = 100,000 coins, above with the boost and
            // not above without it.
            EXPECT_EQ(finish() > kBaseCoins * kRate / 10, isBoosted) << id;
        }
    }
}

TEST_F(PickGames, HeartsEndAfterFiveWithCoinsInARowAndStarsPayNothing) {
    std::string allPicks;
    for (int seed = 1; seed <= 3; ++seed) {
        open(kBonusGameRosquin, seed);
        game.wait(2);
        std::string picks;
        while (!picks.ends_with("ccccc")) {
            const std::int64_t before = totalInBar();
            const int starsBefore = heard("std-magic-v0");
            tapNext();
            const bool isStar = heard("std-magic-v0") > starsBefore;
            game.wait(isStar ? 2 : 1.2);
            // This holds both ways: a star must leave the total alone, and a coin must change it.
            ASSERT_EQ(totalInBar() == before, isStar) << picks;
            picks += isStar ? 's' : 'c';
        }
        // Up to three stars, each after two to four coins, then the five that end the game:
        // cccsccccc passes, csccccc does not.
        EXPECT_TRUE(std::regex_match(picks, std::regex("(c{2,4}s){0,3}c{5}"))) << picks;
        const std::int64_t total = totalInBar();
        EXPECT_EQ(finish(), total);
        allPicks += picks;
    }
    EXPECT_NE(allPicks.find('s'), std::string::npos);
}

TEST_F(PickGames, GiftsOpenThreeAtOnceAndNoFourth) {
    open(kBonusGameJolvenna, 1);
    for (int tap = 0; tap < 4; ++tap) tapNext();
    // The taps follow without a pause; two gifts left show that the fourth opened nothing.
    EXPECT_EQ(bonusGameTargets(game).size(), 2u);
    // At least a tenth of the base for each gift: 3 * 1,000 / 10 = 300.
    EXPECT_GE(finish(), 3 * kBaseCoins / 10);
}

// Each vine is pulled as soon as it may be, a second before the prize of the last one shows.
TEST_F(PickGames, VinesPayAsTheyWerePulledStopOnlyLateAndOneChestDoubles) {
    constexpr int kStake = 700;
    ModelLevel machine;
    machine.state_lastSpin.totalBet = kStake;
    std::set<std::string> endings;
    // At least 12 seeds are played, and more, up to 40, while one of the three endings is missing.
    for (int seed = 1; seed <= kMostSeeds && (seed <= 12 || endings.size() < 3); ++seed) {
        SCOPED_TRACE(seed);
        open(kBonusGameBramblo, seed, kBaseCoins, &machine);
        for (int vine = 0; vine < 5; ++vine) {
            tapNext();
            game.wait(1.4);
        }
        game.wait(2.2);
        const int pulls = heard("bramblo-bonus-drop");
        const int stops = heard("std-double-bad");
        const std::int64_t total = totalInBar();
        EXPECT_GE(pulls, 4);
        EXPECT_LE(stops, 1);
        // The pull that stops the game plays the bad sound in place of the coins: 5 pulls with 1
        // stop make 4 prizes.
        EXPECT_EQ(heard("bramblo-bonus-coins"), pulls - stops);
        EXPECT_EQ(total % (2 * kStake), 0);
        // Prizes come in steps of 2 * 700 = 1,400, so four paid pulls bring at least 5,600.
        EXPECT_GE(total, 2 * kStake * (pulls - stops));

        game.wait(1.2);
        // Chests appear when no vine has stopped the game. After a stop the list is empty and the
        // loop below taps nothing.
        ASSERT_EQ(game.shows("check-closed.png"), stops == 0);
        std::vector<Node*> chests = game.findAll("check-closed.png");
        std::ranges::sort(chests, {}, [](const Node* chest) { return chest->toWorld({}).x; });
        for (const Node* chest : chests) game.tap(*chest);
        const bool isDoubled = game.shows("check-coins.png");
        EXPECT_EQ(game.shows("check-empty.png"), stops == 0 && !isDoubled);
        EXPECT_EQ(finish(), isDoubled ? 2 * total : total);
        endings.insert(stops > 0 ? "stop" : isDoubled ? "coins" : "empty");
    }
    EXPECT_EQ(endings.size(), 3u);
}

// With a base of 1 the lower plates hold no coin at all.
TEST_F(PickGames, PlatesStopOnlyAtASkullAndOnlyTheTopMultiplies) {
    for (const int baseCoins : {1, kBaseCoins}) {
        std::set<std::string> endings;
        for (int seed = 1; seed <= kMostSeeds && endings.size() < 3; ++seed) {
            SCOPED_TRACE(seed);
            open(kBonusGameNusqeth, seed, baseCoins);
            game.tap("plate_5_00.png");
            // Plate 5 is tapped before plate 1 and must stay closed, so the nine targets are still
            // there.
            EXPECT_EQ(bonusGameTargets(game).size(), 9u);

            std::size_t opened = 0;
            for (const char* plate : {"plate_1_00.png", "plate_5_00.png", "plate_8_00.png"}) {
                if (game.shows("skull.png")) break;
                game.tap(plate);
                game.wait(2);
                ASSERT_EQ(bonusGameTargets(game).size(), 9 - ++opened);
            }
            const bool isSkull = game.shows("skull.png");
            // A skull under the first plate would end the loop with 1 opened, so this rules it
            // out.
            EXPECT_GE(opened, 2u);
            const int factor = game.shows("icon-x4.png") ? 4 : game.shows("icon-x3.png") ? 3 : 2;
            const std::int64_t total = totalInBar();
            // The factor counts without a skull: 1,500 in the bar and the x3 icon make 4,500.
            EXPECT_EQ(finish(), isSkull ? total : factor * total);
            // The skull's depth is part of the name, so the three endings are skull 2, skull 3 and
            // top.
            endings.insert(isSkull ? "skull " + std::to_string(opened) : "top");
        }
        EXPECT_EQ(endings.size(), 3u);
    }
}

TEST_F(PickGames, GravesAndCoffinsPayTwiceForSureAndNothingForTheStop) {
    for (const auto& [id, theme] : {std::pair{kBonusGameGrevholm, "grevholm"}, {kBonusGamePumbrel, "pumbrel"}}) {
        const std::string sounds = std::string{theme} + "-bonus-";
        std::set<int> paidPicks;
        for (int seed = 1; seed <= kMostSeeds && !(paidPicks.contains(2) && paidPicks.contains(5)); ++seed) {
            SCOPED_TRACE(sounds + std::to_string(seed));
            open(id, seed);
            game.wait(1.3);
            int picks = 0;
            while (picks < 5 && heard(sounds + "loose") == 0) {
                const std::vector<Node*> closed = bonusGameTargets(game);
                // Everything closed is tapped at once, yet the count may drop by just one: the
                // first pass leaves 4 of 5.
                for (const Node* object : closed) game.tap(*object);
                game.wait(1.7);
                ASSERT_EQ(std::ssize(bonusGameTargets(game)), 5 - ++picks);
            }
            const int paid = heard(sounds + "win");
            // Each pick is heard as a win or as the stop, and the first two must win.
            EXPECT_EQ(paid + heard(sounds + "loose"), picks);
            EXPECT_GE(paid, 2);
            game.wait(0.8);
            const std::int64_t coins = finish();
            // Three paid picks bring between 300 and 3,000 coins.
            EXPECT_GE(coins, paid * kBaseCoins / 10);
            EXPECT_LE(coins, paid * kBaseCoins);
            paidPicks.insert(paid);
        }
        EXPECT_TRUE(paidPicks.contains(2) && paidPicks.contains(5));
    }
}

TEST(GravesAndCoffins, OnlyTheFiveObjectsAndTheirFiveResultsHaveAPlace) {
    // The objects are numbered from 1 to 5; these numbers lie outside and must give the zero
    // vector.
    for (const int number : {-1, 0, 6}) {
        EXPECT_EQ(BonusGameGrevholmNode::getGravePosition(number), Vec2{}) << number;
        EXPECT_EQ(BonusGameGrevholmNode::getHandPosition(number, 3), Vec2{}) << number;
        EXPECT_EQ(BonusGamePumbrelNode::getCoffinPosition(number), Vec2{}) << number;
    }
    // The parts add up to (-312, -137). The outer brackets keep the commas inside one macro
    // argument.
    EXPECT_EQ(BonusGameGrevholmNode::getHandPosition(1, 2), (Vec2{-342 + 5 + 25, -103 + 18 - 52}));
    EXPECT_EQ(BonusGameGrevholmNode::getHandPosition(5, 4), (Vec2{379 + 15 + 25, 115 + 18 - 40}));
    EXPECT_EQ(BonusGameGrevholmNode::getHandPosition(3, 0), (Vec2{97 - 8, -59 + 10}));
    EXPECT_EQ(BonusGamePumbrelNode::getCoffinPosition(1), (Vec2{-480, 0}));
}

// An opened case shows whole on its panel: its lid stays below the panel's upper rim, clear of the panel above.
TEST(Cases, AnOpenedLidKeepsToItsPanel) {
    Game game;
    tarvol::Helper::setRandSeed(3);
    openBonusGame(game, kBonusGameDontasco);
    const std::vector<Node*> cases = bonusGameTargets(game);
    ASSERT_EQ(cases.size(), 6);
    for (const Node* picked : {cases.front(), cases.back()}) {
        game.tap(*picked);
        game.wait(1.5);
    }

    // The two panels' upper rims, in the units of their picture from its lower edge.
    const auto* back = dynamic_cast<const Sprite*>(game.find("bonus-game/back.png"));
    ASSERT_TRUE(back);
    const std::array rims{back->toWorld({0, 235}).y, back->toWorld({0, 455}).y};
    const std::regex opened{R"(bonus-game/(side|center)_(empty|money|gold)_10\.png)"};
    int seen = 0;
    for (const Sprite* sprite : game.findAll<Sprite>()) {
        if (!std::regex_match(sprite->name(), opened)) continue;
        ++seen;
        const float middle = sprite->toWorld(sprite->center()).y;
        // A case centred below the lower rim belongs to the lower panel, another to the upper one.
        const float rim = middle < rims[0] ? rims[0] : rims[1];
        const Rect drawn = sprite->toWorldTransform().enclose(sprite->visiblePart());
        EXPECT_LE(drawn.top(), rim) << sprite->name();
    }
    // Guards against a pattern that matches nothing, with which the loop would check no lid.
    EXPECT_EQ(seen, 2);
}

} // namespace
