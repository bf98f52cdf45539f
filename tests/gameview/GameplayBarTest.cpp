/*
 * Presses the buttons of a machine's bottom bar in a running game and checks the model, the wallet
 * and the pictures on screen. The fixture opens one rich, high-level game on a machine, and the
 * tests reach its state through the model and the spellbook. Waits between a tap and a check give
 * animations time to end, so shortening them can make a check look too early.
 */
#include <gtest/gtest.h>

#include "core/UserStoreManager.h"
#include "dialogs/MsgBoxNode.h"
#include "engine/TrueTypeLabel.h"
#include "gameview/RulesbookBarNode.h"
#include "minigames/DoubleGameScene.h"
#include "slot/SpellbookManager.h"
#include "support/Machine.h"
#include "widgets/JackpotBadgeNode.h"

namespace {

class GameplayBar : public testing::Test {
protected:
    // Members are built in this order: the machine needs the game, and the model reference needs
    // the machine. The seven gems are spent exactly in the free spin test.
    Game game{{.coins = 5'000'000'000, .gems = 7, .level = 300}};
    Machine machine{game, kGameplayQuenvath};
    ModelLevel& model = machine.model();
    SpellbookManager& spellbook = SpellbookManager::manager();
};

TEST_F(GameplayBar, BetWrapsRoundAndASecondBetMaxSpins) {
    // From the lowest bet one step down must land on the highest.
    model.state_betValue = model.betValue_getMin();
    game.tap("btn-bet-dec.png");
    EXPECT_EQ(model.state_betValue, model.betValue_getMax());
    game.tap("btn-lines-dec.png");
    EXPECT_TRUE(game.shows(model.getTotalBet().toString()));

    game.tap("btn-bet-max.png");
    EXPECT_EQ(model.getTotalBet(), model.getMaxAllowTotalBet());
    EXPECT_EQ(model.state_spinsCount, 0);
    // The first press only raised the bet, leaving the spin count at 0; with the bet already at
    // its maximum, the second one spins.
    game.tap("btn-bet-max.png");
    EXPECT_EQ(model.state_spinsCount, 1);
    EXPECT_FALSE(game.shows("btn-bet-max.png"));
}

TEST_F(GameplayBar, HoldingWhileTheReelsTurnStartsAutoSpinAndAnyPressEndsIt) {
    machine.spin(machine.losingGrid());
    game.hold("btn-spin-disabled.png", 0.6);
    EXPECT_TRUE(spellbook.isAutoSpinEnabled());

    machine.playOut();
    game.tap("btn-spin-auto.png");
    // Two seconds leave room for another automatic spin to start; the count of 1 below proves that
    // none did.
    game.wait(2);
    EXPECT_FALSE(spellbook.isAutoSpinEnabled());
    EXPECT_EQ(model.state_spinsCount, 1);
}

TEST_F(GameplayBar, FreeSpinOffersChargeThePriceTheyShow) {
    const auto priceTag = [&] {
        const Node* button = game.waitFor("btn-multiplier.png").parent();
        return button->children().back();
    };
    spellbook.incFreeSpinsCount(3);
    // Holding a reference keeps the old tag alive, so a new tag can't be given the same address
    // and pass for the old one.
    const Ref<Node> first = priceTag();
    spellbook.setFreeSpinsMultiplier(4);
    game.wait(1);
    EXPECT_NE(priceTag(), first);

    // The seven gems go as 4 for the multiplier and 3 for the spins, which raise the count from 3
    // to 8. The third purchase finds no gems, so it opens a message box and adds no spins.
    game.tap("btn-multiplier.png");
    EXPECT_EQ(game.gems(), 3);
    EXPECT_FALSE(game.shows("btn-multiplier.png")) << "it goes no higher";
    game.tap("btn-freespins.png");
    EXPECT_EQ(game.gems(), 0);
    game.tap("btn-freespins.png");
    EXPECT_EQ(spellbook.getFreeSpinsCount(), 8);
    EXPECT_TRUE(game.find<MsgBoxNode>());
}

TEST_F(GameplayBar, AWinCanBeDoubledOnce) {
    EXPECT_FALSE(game.shows("btn-double.png"));
    machine.spin(machine.winningGrid());
    machine.playOut();
    game.tap("btn-double.png");
    game.waitForScene<DoubleGameScene>().close();

    machine.playOut();
    // The maximum bet button shows that the bar is back, so the missing double button isn't just a
    // hidden bar.
    EXPECT_TRUE(game.shows("btn-bet-max.png"));
    EXPECT_FALSE(game.shows("btn-double.png"));
}

TEST_F(GameplayBar, TheJackpotFoldsAndComesBackFoldedOnTheNextMachine) {
    const auto isFolded = [&] {
        // Folding is animated, so the scales are read after 1.2 s. The folded badge is compared
        // with 0.01 and not with exact zero.
        game.wait(1.2);
        return game.find("jackpot-button-show.png")->scale() == 1 &&
               game.find<JackpotBadgeNode>()->parent()->scale() < 0.01f;
    };
    ASSERT_FALSE(isFolded());
    game.tap("jackpot-button-hide.png");
    EXPECT_TRUE(isFolded());

    game.openMachine(kGameplayDrovask);
    EXPECT_TRUE(isFolded());
    game.tap("jackpot-button-show.png");
    EXPECT_FALSE(isFolded());
}

// On the edge of the bar, at 1280 x 720: the figures of its lettering are seven tenths of its size.
TEST_F(GameplayBar, TheJackpotNamesItsTierAndWritesItsAmountLargeEnoughToRead) {
    constexpr float kFigureHeight = 0.7f;
    EXPECT_TRUE(game.shows("ui-badges/jackpot-huge-name.png"));
    const TrueTypeLabel* amount = nullptr;
    for (const Ref<Node>& child : game.find<JackpotBadgeNode>()->children()) {
        if (const auto* label = dynamic_cast<const TrueTypeLabel*>(child.get())) amount = label;
    }
    ASSERT_TRUE(amount);
    // Maps one unit of the label's height to the world, which takes in the scale of its parents.
    // At a scale of 1 a font size of 26 gives figures of 18.2, just enough.
    const float pixelsPerUnit = (amount->toWorld({0, 1}) - amount->toWorld({})).y;
    EXPECT_GE(amount->fontSize() * kFigureHeight * pixelsPerUnit, 18);
}

TEST_F(GameplayBar, ThePaytableTurnsBetweenItsCoversAndClosesFromTheTopBar) {
    game.tap("btn-paytable.png");
    game.wait(1);
    EXPECT_FALSE(game.shows("button-prev.png"));
    // The book opens on page 1, so a book of five pages takes four taps. The previous button is
    // missing on the first page and the next button on the last.
    for (int page = 2; page <= model.logic_rulesbookPagesCount; ++page) {
        game.tap("button-next.png");
        EXPECT_TRUE(game.shows("page" + std::to_string(page) + ".png"));
    }
    EXPECT_FALSE(game.shows("button-next.png"));

    game.tap("ui-topbar/btn-close.png");
    game.wait(1);
    EXPECT_FALSE(game.find<RulesbookBarNode>());
    EXPECT_TRUE(machine.isReady());
}

// The active boost's button lies on the screen's lower edge; its swirl of tokens must show whole all the same.
TEST_F(GameplayBar, TheActiveBoostsSwirlStaysOnScreen) {
    UserStoreManager::manager().setBoostCounts(kBoostType5x, 1);
    game.tap("btn-boosts.png");
    game.wait(0.5);
    game.tap("btn-use.png");
    ASSERT_TRUE(game.shows("btn-boosts-5x.png"));

    // A start value far above the screen tells "no token found" from a real height; the assertion
    // after the loop relies on it.
    float lowest = 1e9f;
    for (int tick = 0; tick < 40; ++tick) {
        game.wait(0.025);
        for (const Node* token : game.findAll("ui-basic/boosts5x.png")) {
            // Takes the lower of the token's two left corners, as a turned token can have its top
            // edge below its bottom one.
            lowest = std::min({lowest, token->toWorld({}).y, token->toWorld({0, token->height()}).y});
        }
    }
    ASSERT_LT(lowest, 1e9f) << "the swirl runs";
    EXPECT_GE(lowest, 0);
}

} // namespace
