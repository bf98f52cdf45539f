/*
 * Buys from the piggy bank, the deal banner and the unlock box of a headless game, and checks that
 * a purchase is charged, confirmed and granted once or not at all. The scripted host plays the
 * store: left alone it completes a payment itself, while after holdPayments the test gives the
 * result through StoreKitGateway. The game then confirms the purchase with the backend, so tests
 * compare three things: payments asked of the store, calls recorded by action name, and the
 * balances. As a result may come late, some tests replace the lobby or close a dialog while the
 * payment is still pending.
 */
#include <gtest/gtest.h>

#include "app/AppConfig.h"
#include "app/CfgGameplay.h"
#include "core/UserStoreManager.h"
#include "dialogs/DealBannerNode.h"
#include "dialogs/PiggyBoxNode.h"
#include "dialogs/UnlockBoxNode.h"
#include "economy/DealsManager.h"
#include "economy/LevelManager.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/headless/ManualClock.h"
#include "platform/StoreKitGateway.h"
#include "scenes/DummyScene.h"
#include "scenes/SceneManager.h"
#include "support/PlayedHost.h"
#include "support/Popups.h"

namespace {

constexpr const char* kConnectionError = "Please check Internet connection and try again.";
constexpr const char* kPig = "ui-piggy/back.png";
constexpr const char* kConfirmPiggy = "a.transaction.confirm.piggy";
constexpr const char* kConfirmDeal = "a.transaction.confirm.deal";
constexpr const char* kUnlock = "a.level.unlock";
// Tests let this much time pass between a strike and the store's result, so that the payment has
// been asked for by then.
constexpr double kStrikeSeconds = 2;
// The centre of the 1280 by 720 frame.
constexpr Vec2 kMiddle{640, 360};
// Near the left edge, where a tap closes the deal banner instead of following it.
constexpr Vec2 kCorner{20, 400};

// The store accepts the payment, and its result is the test's to give.
void holdPayments(Game& game) {
    game.host->answer("payForProduct", "SUCCESS");
}

void rebuildLobby(Game& game) {
    SceneManager::manager().runSceneMainMenu();
    game.wait(2);
}

// Edits a copy and hands it back through setDeal, so the fields that the change leaves alone keep
// their present values.
void changeDeal(const std::function<void(DealStruct&)>& change) {
    DealStruct deal = DealsManager::manager().getDeal();
    change(deal);
    DealsManager::manager().setDeal(deal);
}

// Follows the order of the configured list and needs at least one locked machine in it, because
// the iterator is dereferenced as it comes.
kGameplayId firstLockedMachine() {
    return *std::ranges::find_if(CfgGameplay::cfg().gameplayIds,
                                 [](kGameplayId id) { return LevelManager::manager().isGameplayLocked(id, true); });
}

bool isUnlocked(kGameplayId machine) {
    return LevelManager::manager().isGameplayUnlocked(machine, false);
}

// Where a picture of a sheet leaves its mark, in frame pixels: its margins are left out.
Rect ink(const Node& node) {
    const auto& sprite = static_cast<const Sprite&>(node);
    return sprite.toWorldTransform().enclose(Engine::frames().find(sprite.name())->content);
}

// Edges that touch count as inside.
bool isInside(const Rect& inner, const Rect& outer) {
    return inner.left() >= outer.left() && inner.right() <= outer.right() && inner.bottom() >= outer.bottom() &&
           inner.top() <= outer.top();
}

// A picture is drawn grey by a shader program of its own; a normal one has none set.
bool isGrey(const Node& picture) {
    return static_cast<const Sprite&>(picture).program() != nullptr;
}

// From the left: money, coins, gems.
enum Currency { kMoney, kCoins, kGems };

void tapUnlock(Game& game, Currency currency) {
    // The buttons are found in the reverse of their order on the screen, so money is at 2, coins
    // at 1 and gems at 0. With fewer buttons than that, at() throws.
    game.tap(*game.findAll("Unlock").at(kGems - currency));
}

TEST(PiggyBank, PaysOnceHoweverOftenItIsStruckAndTheStoreAnswers) {
    Game game{{.coins = 0, .gems = 0}};
    holdPayments(game);
    openPiggyBank(game);
    game.tap("$2.99");
    // The price and the pig both start a purchase, so this second tap has to be swallowed by the
    // strike already running.
    game.tap(kPig);
    game.wait(kStrikeSeconds);
    StoreKitGateway::gateway().notifyPurchaseDidSuccessComplete();
    // A store may report the same payment twice. The repeat must add neither a confirmation nor a
    // second reward.
    StoreKitGateway::gateway().notifyPurchaseDidSuccessComplete();
    collectRewardScene(game);

    EXPECT_EQ(payments(game), 1);
    EXPECT_EQ(game.calls(kConfirmPiggy).size(), 1u);
    EXPECT_EQ(game.coins(), 300'000);
    EXPECT_EQ(game.gems(), 10);
    EXPECT_TRUE(UserStoreManager::manager().isFeatureEnabled_noIntAds());

    game.wait(2);
    // The bank is asked for twice in the whole test, and by now a pig without a crack is back in
    // the open dialog.
    EXPECT_EQ(game.calls("a.piggyBank").size(), 2u);
    EXPECT_FALSE(game.shows("crack.png"));
    game.tap("ui-piggy/btn-close.png");
    EXPECT_FALSE(PiggyBoxNode::isShowingNow());
}

TEST(PiggyBank, EveryKindOfFailedPurchaseMendsThePigAndPaysNothing) {
    Game game{{.coins = 0}};
    openPiggyBank(game);
    // Strikes the pig, lets the purchase fail, then checks that the crack is gone and one content
    // locker is left. The dialog stays open, so each strike also proves that the one before left
    // it usable. A failed ASSERT leaves only this lambda, not the test, and the trace tells which
    // failure was being played.
    const auto strike = [&](
                            const char* failure, const Callback& afterwards = [] {}) {
        SCOPED_TRACE(failure);
        game.tap(kPig);
        ASSERT_TRUE(game.shows("crack.png"));
        game.wait(kStrikeSeconds);
        afterwards();
        game.wait(1);
        EXPECT_FALSE(game.shows("crack.png"));
        EXPECT_EQ(game.findAll<ContentLockerNode>().size(), 1u);
    };

    game.host->answer("payForProduct", "FAILED");
    strike("refused at once");
    holdPayments(game);
    // Here the store takes the payment first and reports the failure only after the strike.
    strike("cancelled", [] { StoreKitGateway::gateway().notifyPurchaseDidFailed(); });
    game.host->answer("isProductsAvailable", "NO");
    strike("the store has gone");
    EXPECT_FALSE(UserStoreManager::manager().isFeatureEnabled_noIntAds());

    // Removing the scripted answer makes the products available again, so the last failure comes
    // from the lost connection alone.
    game.host->methods.erase("isProductsAvailable");
    game.setOnline(false);
    // The store reports success, but the backend cannot confirm it, and without a confirmation no
    // coins are given.
    strike("not confirmed", [] { StoreKitGateway::gateway().notifyPurchaseDidSuccessComplete(); });
    EXPECT_EQ(game.coins(), 0);
}

TEST(PiggyBank, ShowsItsPriceOnceTheStoreIsReadyEvenDuringAStrike) {
    Game game;
    game.host->answer("isProductsAvailable", "NO");
    openPiggyBank(game);
    EXPECT_FALSE(game.shows("$2.99"));
    EXPECT_TRUE(isGrey(*game.findAll("button-back.png").at(0)));
    game.tap(kPig);
    game.host->methods.erase("isProductsAvailable");
    // The limit of 0.6 seconds is well within the 2 of a strike, so the price has to appear while
    // the strike is still going on.
    game.waitFor("$2.99", 0.6);
    EXPECT_FALSE(isGrey(*game.findAll("button-back.png").at(0)));

    game.tap("$2.99");
    game.wait(kStrikeSeconds);
    // Two taps, one made before the store was ready and one after, still lead to a single payment.
    EXPECT_EQ(payments(game), 1);
}

// On the widest frame the window has the least room above and below. The bonus and the price keep clear of the
// board's frame, which is 15 pixels wide at this size.
TEST(PiggyBank, ItsBonusAndPriceStandInsideItsBoardOnTheScreen) {
    // The 15 pixels of the board's frame and 5 to spare.
    constexpr float kFrameAndMargin = 20; // pixels
    Game game;
    openPiggyBank(game);
    const Rect board = ink(game.waitFor(kPig));
    // The origin moves in by 20 and the size shrinks by 40, which takes 20 pixels off each side.
    const Rect inside{board.origin + Vec2{kFrameAndMargin, kFrameAndMargin},
                      {board.size.width - 2 * kFrameAndMargin, board.size.height - 2 * kFrameAndMargin}};
    for (const char* button : {"button-back.png", "button-back-blue.png"}) {
        EXPECT_TRUE(isInside(ink(game.waitFor(button)), inside)) << button;
    }
    EXPECT_TRUE(isInside(board, {{}, {1280, 720}}));
}

TEST(PiggyBank, WithTheBackendDownShowsTheErrorAndCloses) {
    Game game{{.online = false}};
    openPiggyBank(game);
    game.waitFor(kConnectionError);
    game.tap("OK");
    EXPECT_FALSE(PiggyBoxNode::isShowingNow());
}

TEST(StorePurchase, OutlivesItsSceneAndTheClosingOfAnotherDialog) {
    Game game{{.coins = 0}};
    holdPayments(game);
    openPiggyBank(game);
    game.tap(kPig);
    game.wait(kStrikeSeconds);
    // Replaces the scene that holds the dialog while its payment is pending.
    rebuildLobby(game);
    EXPECT_FALSE(PiggyBoxNode::isShowingNow());

    openPiggyBank(game);
    // Closing a second dialog must not cancel the purchase begun in the first. The reward is still
    // paid when the result arrives after both are gone.
    game.tap("ui-piggy/btn-close.png");
    StoreKitGateway::gateway().notifyPurchaseDidSuccessComplete();
    collectRewardScene(game);
    EXPECT_EQ(game.coins(), 300'000);
}

TEST(Deal, ATapBuysItOnce) {
    Game game{{.coins = 0}};
    openDeal(game);
    // Copied before the tap, so that the check does not depend on which deal the manager holds
    // after the purchase.
    const std::string id = DealsManager::manager().getDeal().id;
    game.tap("$1.99");
    // Another tap on the banner during the purchase; the single confirmation below shows that it
    // was ignored.
    game.tapAt(kMiddle);
    collectRewardScene(game);

    EXPECT_EQ(game.coins(), 1'000'000);
    ASSERT_EQ(game.calls(kConfirmDeal).size(), 1u);
    EXPECT_EQ(game.calls(kConfirmDeal)[0].at("iapDealId"), id);
    EXPECT_FALSE(DealBannerNode::isShowingNow());
}

TEST(Deal, ItsCountdownWaitsForAPurchaseAndClosesItAfterAFailedOne) {
    Game game{{.coins = 0}};
    holdPayments(game);
    openDeal(game);
    game.tapAt(kMiddle);
    // This end time is long past, so the countdown runs out while the payment is pending. The
    // banner has to stay until the store answers and close after the failure.
    changeDeal([](DealStruct& deal) { deal.endTs = 1; });
    game.wait(2);
    EXPECT_TRUE(DealBannerNode::isShowingNow());

    StoreKitGateway::gateway().notifyPurchaseDidFailed();
    game.wait(1);
    EXPECT_FALSE(DealBannerNode::isShowingNow());
    EXPECT_TRUE(game.calls(kConfirmDeal).empty());
    EXPECT_EQ(game.coins(), 0);
}

TEST(Deal, OneThatWasSwappedUnseenIsNotBought) {
    Game game;
    openDeal(game);
    // The banner still shows the old deal while the manager holds another. The tap must close it
    // without a payment, or the player would buy something never seen.
    changeDeal([](DealStruct& deal) { deal.id = "another"; });
    game.tapAt(kMiddle);
    EXPECT_FALSE(DealBannerNode::isShowingNow());
    EXPECT_EQ(payments(game), 0);
}

TEST(Deal, AFreeOneOpensItsLinkAndNoTapCountsDuringTheEntrance) {
    Game game;
    game.waitUntil("a deal", [] { return DealsManager::manager().getDeal().isReady(); });
    changeDeal([](DealStruct& deal) {
        deal.isFree = true;
        deal.freeUrl = "https://example.com/free";
    });
    ASSERT_TRUE(DealBannerNode::showBanner(game.scene<DummyScene>()));
    game.wait(1.2);
    game.tapAt(kMiddle);
    // At 1.2 seconds the banner is still coming in, so neither the tap that follows the link nor
    // the one that closes may count. At 1.6 seconds both do.
    game.tapAt(kCorner);
    EXPECT_TRUE(game.host->notices.empty());

    game.wait(0.4);
    game.tapAt(kMiddle);
    ASSERT_EQ(game.host->notices.size(), 1u);
    EXPECT_TRUE(game.host->notices[0].ends_with("https://example.com/free"));
    // Following the link of a free deal leaves the banner open; it takes a tap beside it to close
    // it.
    EXPECT_TRUE(DealBannerNode::isShowingNow());
    game.tapAt(kCorner);
    EXPECT_FALSE(DealBannerNode::isShowingNow());
}

TEST(Deal, ShowsItselfOnlyForAnotherDealAndAfterFifteenMinutes) {
    Game game;
    game.waitUntil("a deal", [] { return DealsManager::manager().getDeal().isReady(); });
    game.wait(1); // the lobby has shown this one
    // Moves the clock, swaps the deal's id and tells whether the banner opened by itself.
    const auto showsItself = [&](const std::string& id, double secondsLater) {
        game.clock->advance(secondsLater);
        changeDeal([&](DealStruct& deal) { deal.id = id; });
        return DealBannerNode::showBannerIfAllow(game.scene<DummyScene>());
    };
    // 900 seconds are the fifteen minutes. "second" is refused at 899; "first" is refused at 900,
    // being the deal shown last; "second" then opens with no further wait. So a refusal neither
    // restarts the delay nor counts as a showing.
    EXPECT_TRUE(showsItself("first", 900));
    EXPECT_FALSE(showsItself("second", 899));
    EXPECT_FALSE(showsItself("first", 1));
    EXPECT_TRUE(showsItself("second", 0));
}

class UnlockBy : public testing::TestWithParam<Currency> {};

TEST_P(UnlockBy, ChargesOnlyThatPriceOnce) {
    Game game{{.coins = 600'000, .gems = 50}};
    const kGameplayId machine = firstLockedMachine();
    openUnlockBox(game, machine);
    tapUnlock(game, GetParam());
    // A second tap on the same button, which must not charge again.
    tapUnlock(game, GetParam());
    game.waitUntil("the box to close", [] { return !UnlockBoxNode::isShowingNow(); });

    EXPECT_TRUE(isUnlocked(machine));
    // The prices follow from the balances: 600,000 less 100,000 is 500,000 coins, and 50 less 10
    // is 40 gems. A payment in money leaves both balances alone.
    EXPECT_EQ(game.coins(), GetParam() == kCoins ? 100'000 : 600'000);
    EXPECT_EQ(game.gems(), GetParam() == kGems ? 10 : 50);
    EXPECT_EQ(payments(game), GetParam() == kMoney ? 1 : 0);
    const auto calls = game.calls(kUnlock);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].at("price_money"), GetParam() == kMoney ? "2" : "0");
}

INSTANTIATE_TEST_SUITE_P(UnlockBox, UnlockBy, testing::Values(kMoney, kCoins, kGems));

TEST(UnlockBox, WhatIsTooDearRefusedOrUnansweredChangesNothing) {
    // One coin short of the price, but exactly enough gems, so the attempt with gems can fail only
    // for lack of a connection.
    Game game{{.coins = 499'999, .gems = 40}};
    const kGameplayId machine = firstLockedMachine();
    openUnlockBox(game, machine);
    tapUnlock(game, kCoins);
    game.host->answer("payForProduct", "FAILED");
    tapUnlock(game, kMoney);
    game.wait(1);
    // Neither the coins that fall short nor the refused payment may reach the backend.
    EXPECT_TRUE(game.calls(kUnlock).empty());

    game.setOnline(false);
    tapUnlock(game, kGems);
    game.waitFor(kConnectionError);
    game.tap("OK");
    game.tap("ui-popupbox/btn-close.png");
    EXPECT_FALSE(UnlockBoxNode::isShowingNow());
    EXPECT_FALSE(isUnlocked(machine));
    // The gems are still there, since the unlock was never answered.
    EXPECT_EQ(game.gems(), 40);
}

TEST(UnlockBox, APaymentThatOutlivesTheLobbyStillUnlocks) {
    Game game;
    holdPayments(game);
    const kGameplayId machine = firstLockedMachine();
    openUnlockBox(game, machine);
    tapUnlock(game, kMoney);
    // The box is gone before the store answers, so the unlocking cannot depend on it.
    rebuildLobby(game);
    StoreKitGateway::gateway().notifyPurchaseDidSuccessComplete();
    game.wait(1);
    EXPECT_TRUE(isUnlocked(machine));
}

TEST(UnlockBox, WithoutAPriceThatCanBePaidOnlyTheCrossPromotionOpens) {
    Game game;
    LevelManager::manager().resetLevelUnlockPrices();
    LevelManager::manager().unlockPriceMoney = 5;
    // Money is the only price set, and without products in the store it cannot be paid. The box
    // then refuses to open, unless the last argument asks for the cross promotion, which has a
    // download button and no unlock buttons.
    game.host->answer("isProductsAvailable", "NO");
    EXPECT_FALSE(UnlockBoxNode::show(game.scene<DummyScene>(), kGameplayGemmora, nullptr, false));
    EXPECT_FALSE(UnlockBoxNode::isShowingNow());

    EXPECT_TRUE(UnlockBoxNode::show(game.scene<DummyScene>(), kGameplayQuenvath, nullptr, true));
    game.wait(2);
    EXPECT_FALSE(game.shows("Unlock"));
    game.tap("Download Now");
    ASSERT_EQ(game.host->notices.size(), 1u);
    EXPECT_TRUE(game.host->notices[0].ends_with(AppConfig::cfg().getMarketApplicationId(kGameplayQuenvath)));
}

} // namespace
