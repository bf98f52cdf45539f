#include "core/SoundsManager.h"
#include "economy/IAP.h"
#include "scenes/Stage.h"
#include "slot/JackpotSimpleManager.h"
#include "widgets/ContentLockerNode.h"
#include "widgets/HelperIAP.h"
#include "widgets/JackpotBadgeNode.h"
#include "widgets/RewardAmountNode.h"

namespace {

using Widgets = Stage;

// The glyphs' names, run together.
std::string spelling(const RewardAmountNode& amount) {
    std::string text;
    for (const Ref<Node>& glyph : amount.children().front()->children()) {
        const std::string& name = static_cast<Sprite&>(*glyph).name();
        text += name.substr(name.find('-') + 1, name.find('.') - name.find('-') - 1) + " ";
    }
    return text;
}

TEST_F(Widgets, AnAmountShowsTheFirstPartOfItsBundle) {
    openBareScene();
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
    RewardAmountNode* amount = openBareScene().add(RewardAmountNode::createWithCoinsFull(0));
    amount->drawAnimatedCoins(0, 70, 0.01f);
    EXPECT_EQ(spelling(*amount), "7 0 c ");
    amount->drawAnimatedCoins(0, 999, 1);
    EXPECT_EQ(spelling(*amount), "0 c ");
    engine.wait(1.1);
    EXPECT_EQ(spelling(*amount), "9 9 9 c ");
}

TEST_F(Widgets, ALockerSwallowsTapsUntilItsMessageIsAnswered) {
    ContentLockerNode* locker = ContentLockerNode::cover(&openBareScene());
    locker->lock(true);
    locker->showErrorMessageAndRemoveSelf();
    tap("ui-topbar/btn-menu.png");
    EXPECT_FALSE(find("ui-topbar/dropmenu/back.png"));

    tap("OK");
    tap("ui-topbar/btn-menu.png");
    tap("ui-topbar/dropmenu/item-sound-on.png");
    EXPECT_FALSE(SoundsManager::manager().isSoundsEnabled());
    EXPECT_TRUE(find("ui-topbar/dropmenu/item-sound-off.png"));
}

TEST_F(Widgets, APurchaseThatFailsAtOnceLeavesNoLocker) {
    engine.host->answer("isProductsAvailable", "YES");
    engine.host->answer("payForProduct", "FAILED");
    int results = 0;
    Weak<ContentLockerNode> locker;
    const auto finalize = [&](auto&&...) {
        ++results;
        HelperIAP::finalizeInAppPurchase(locker);
    };
    BareScene& scene = openBareScene();
    locker = HelperIAP::startInAppPurchase(IAP::I().getProductIapByInnerId("coins1"), finalize, &scene, true);
    ASSERT_TRUE(locker);
    engine.wait(0.5);
    EXPECT_EQ(results, 1);
    EXPECT_FALSE(locker);
}

TEST_F(Widgets, AJackpotsLowerTiersAreSharesOfIt) {
    openBareScene();
    DealJackpotStruct royal;
    royal.type = DealJackpotStruct::kTypeRoyal;
    royal.amount = 5'000'000'000;
    royal.divisorHuge = 50;
    JackpotSimpleManager::manager().setJackpotRecord(kGameplayDrovask, royal);
    const std::pair<DealJackpotStruct::kType, std::string> cases[] = {{DealJackpotStruct::kTypeNone, "5,000,000,000"},
                                                                      {DealJackpotStruct::kTypeHuge, "100,000,000"},
                                                                      {DealJackpotStruct::kTypeStandard, "5,000"}};
    for (const auto& [tier, text] : cases) {
        EXPECT_TRUE(find(text, JackpotBadgeNode::create(kGameplayDrovask, tier, true).get())) << text;
    }
}

} // namespace
