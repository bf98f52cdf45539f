/*
 * Runs small widgets inside an offline Game and checks what they end up showing. A typical test
 * opens a BareScene on the fixture's game, puts a widget in it, lets game time pass with wait and
 * then looks for sprites or texts by name. State that a widget reads from a manager, and answers
 * that the host is to give, are set before the widget is created. Where nodes can vanish by
 * themselves, the test holds them weakly and checks that the reference has emptied.
 */
#include <gtest/gtest.h>

#include "core/SoundsManager.h"
#include "core/UserStoreManager.h"
#include "economy/IAP.h"
#include "engine/Sprite.h"
#include "slot/JackpotSimpleManager.h"
#include "support/BareScene.h"
#include "support/PlayedHost.h"
#include "widgets/ContentLockerNode.h"
#include "widgets/HelperIAP.h"
#include "widgets/JackpotBadgeNode.h"
#include "widgets/Pictures.h"
#include "widgets/RemoteImageNode.h"
#include "widgets/RewardAmountNode.h"

namespace {

class Widgets : public testing::Test {
protected:
    Game game{{.online = false}};
};

// The glyphs' names, run together.
std::string spelling(const RewardAmountNode& amount) {
    std::string text;
    for (const Ref<Node>& glyph : amount.children().front()->children()) {
        const std::string& name = static_cast<Sprite&>(*glyph).name();
        // Keeps what stands between the first dash and the first dot, so a name like "font-5.png"
        // adds "5 ". The space after each glyph is why the expected spellings end in one.
        text += name.substr(name.find('-') + 1, name.find('.') - name.find('-') - 1) + " ";
    }
    return text;
}

TEST_F(Widgets, AnAmountShowsTheFirstPartOfItsBundle) {
    // An empty bundle still reads 0. Coins hide gems, and 3x boosts hide 5x ones, but cx is shown
    // beside coins: 2,500,000 with cx 3 reads as 2.5m c, then x 3. Alone, its number comes first,
    // as in 8 x.
    const std::pair<UserCurrency, std::string> cases[] = {
        {{}, "0 "},
        {{.coins = 1500, .gems = 2}, "1 1000sep 5 0 0 c "},
        {{.coins = 2'500'000, .cx = 3}, "2 point 5 0 m c x 3 "},
        {{.boosts3x = 4, .boosts5x = 1}, "4 o "},
        {{.cx = 8}, "8 x "},
    };
    for (const auto& [bundle, expected] : cases) {
        EXPECT_EQ(spelling(*RewardAmountNode::createWithCurrency(bundle, false)), expected);
    }
}

TEST_F(Widgets, ACountUpEndsOnItsTargetHoweverShort) {
    RewardAmountNode* amount = BareScene::open(game).add(RewardAmountNode::createWithCoinsFull(0));
    amount->drawAnimatedCoins(0, 70, 0.01f);
    // No game time has passed since the call, so a count this short has to show its target at
    // once. The one-second count below still shows its start here.
    EXPECT_EQ(spelling(*amount), "7 0 c ");
    amount->drawAnimatedCoins(0, 999, 1);
    EXPECT_EQ(spelling(*amount), "0 c ");
    game.wait(1.1);
    EXPECT_EQ(spelling(*amount), "9 9 9 c ");
}

TEST_F(Widgets, ALockerSwallowsTapsUntilItsMessageIsAnswered) {
    ContentLockerNode* locker = ContentLockerNode::cover(&BareScene::open(game));
    locker->lock(true);
    locker->showErrorMessageAndRemoveSelf();
    game.tap("ui-topbar/btn-menu.png");
    EXPECT_FALSE(game.shows("ui-topbar/dropmenu/back.png"));

    // The answer takes the cover away, so the same tap that was swallowed above now opens the
    // menu.
    game.tap("OK");
    game.tap("ui-topbar/btn-menu.png");
    game.tap("ui-topbar/dropmenu/item-sound-on.png");
    EXPECT_FALSE(SoundsManager::manager().isSoundsEnabled());
    EXPECT_TRUE(game.shows("ui-topbar/dropmenu/item-sound-off.png"));
}

TEST_F(Widgets, TheGemPartsShowWhileTheBalancesWaitForTheBackend) {
    UserStoreManager& wallet = UserStoreManager::manager();
    wallet.setGemPartsAmount(wallet.getGemPartsLimit() / 2);
    BareScene::open(game);
    game.wait(1);
    EXPECT_FALSE(game.shows("ui-topbar/btn-gems.png"));
    const Node* parts = game.find("ui-topbar/progress-gems.png");
    // Ends the test on null, because the next line dereferences the pointer.
    ASSERT_TRUE(parts);
    EXPECT_NEAR(parts->scaleX(), 0.5, 0.05);
}

TEST_F(Widgets, ARemotePictureWithNowhereToBeKeptStillShowsItsLoader) {
    BareScene& scene = BareScene::open(game);
    RemoteImageNode* image =
        scene.add(RemoteImageNode::create("avatar.png", "", LoadImageQueueStruct::kPriorityHigh), scene.center());
    image->showLoader();
    game.wait(1.5);
    const auto isMarker = [](const Ref<Node>& node) {
        // The children may be nodes of other types; the cast turns those into null and they are
        // passed over.
        const auto* sprite = dynamic_cast<const Sprite*>(node.get());
        return sprite && sprite->name() == kProcessingMarker;
    };
    EXPECT_TRUE(std::ranges::any_of(image->children(), isMarker));
}

TEST_F(Widgets, APurchaseThatFailsAtOnceLeavesNoLocker) {
    game.host->answer("isProductsAvailable", "YES");
    game.host->answer("payForProduct", "FAILED");
    int results = 0;
    Weak<ContentLockerNode> locker;
    const auto finalize = [&](auto&&...) {
        ++results;
        HelperIAP::finalizeInAppPurchase(locker);
    };
    BareScene& scene = BareScene::open(game);
    // The callback holds locker by reference, so it sees this assignment only once the call has
    // returned. A result delivered during the call would find it empty and leave the new locker
    // standing.
    locker = HelperIAP::startInAppPurchase(IAP::I().getProductIapByInnerId("coins1"), finalize, &scene, true);
    ASSERT_TRUE(locker);
    game.wait(0.5);
    EXPECT_EQ(results, 1);
    EXPECT_FALSE(locker);
}

TEST_F(Widgets, AJackpotsLowerTiersAreSharesOfIt) {
    DealJackpotStruct royal;
    royal.type = DealJackpotStruct::kTypeRoyal;
    // Larger than a 32-bit integer can hold. The huge tier is 5,000,000,000 / 50 = 100,000,000;
    // the 5,000 expected of the standard tier is a millionth of the whole.
    royal.amount = 5'000'000'000;
    royal.divisorHuge = 50;
    JackpotSimpleManager::manager().setJackpotRecord(kGameplayDrovask, royal);
    const std::pair<DealJackpotStruct::kType, std::string> cases[] = {{DealJackpotStruct::kTypeNone, "5,000,000,000"},
                                                                      {DealJackpotStruct::kTypeHuge, "100,000,000"},
                                                                      {DealJackpotStruct::kTypeStandard, "5,000"}};
    for (const auto& [tier, text] : cases) {
        BareScene::open(game).add(JackpotBadgeNode::create(kGameplayDrovask, tier, true));
        EXPECT_TRUE(game.shows(text)) << text;
    }
}

} // namespace
