/*
 * Checks that the shared deck deals 52 different cards before repeating, and that a card flips
 * once and calls back when done.
 */
#include <set>

#include <gtest/gtest.h>

#include "core/SpriteBatchesManager.h"
#include "minigames/CardsDeckManager.h"
#include "minigames/PokerCardNode.h"
#include "support/Game.h"

namespace {

TEST(CardsDeck, DealsEachCardOnceAndThenStartsOver) {
    CardsDeckManager& deck = CardsDeckManager::manager();
    const PokerCard first = deck.getNextCard();
    std::set<PokerCard> dealt{first};
    // Starts at 1 because `first` is already in the set; a repeated card would leave it short of
    // 52.
    for (int i = 1; i < 52; ++i) dealt.insert(deck.getNextCard());
    EXPECT_EQ(dealt.size(), 52);
    EXPECT_EQ(deck.getNextCard(), first);
}

TEST(PokerCardNode, FlipsOnceAndCallsBackAfterwards) {
    Game game;
    SpriteBatchesManager::manager().loadSpriteBatchEncrypted("poker-cards.default0");
    PokerCardNode* card = game.scene()->add(PokerCardNode::create({kSuitClubs, 12}, false, kGameplayUndefined));
    EXPECT_FALSE(game.shows("clubs12.png"));

    int calls = 0;
    card->showFrontSide([&] { ++calls; }, false);
    game.wait(0.25);
    EXPECT_EQ(calls, 0);
    // The flip ends between 0.25 and 0.3 seconds.
    game.wait(0.05);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(game.shows("clubs12.png"));
    EXPECT_FALSE(game.shows("backside.png"));

    // The front already shows, so this callback must never run.
    card->showFrontSide([&] { ++calls; }, true);
    game.wait(4);
    EXPECT_EQ(calls, 1);
}

} // namespace
