/*
 * Shows the savings and bonus the backend reports, and sells them through the store under a
 * product chosen by their dollar price. Data is loaded first and drawn second; a tap then runs the
 * hammer strike, whose last step starts the purchase. A purchase that ends without a reward puts
 * the idle hammer back, while a rewarded one clears the board and loads again. The crack doubles
 * as the mark that a strike or purchase is under way.
 */
#include "dialogs/PiggyBoxNode.h"

#include "backend/SyncManager.h"
#include "core/SoundsManager.h"
#include "economy/IAP.h"
#include "platform/StoreKitGateway.h"
#include "widgets/Pictures.h"
#include "widgets/RewardAmountNode.h"
#include "widgets/StdButtonNode.h"

namespace {

constexpr const char* kShakeSound = "std-piggy-bank-shake";
constexpr const char* kSmashSound = "std-piggy-bank-smash";

enum Depth : int { kZTapArea = 0, kZBack = 1, kZSavings = 2, kZButtons = 3, kZCrack = 5, kZHammer = 10 };

constexpr int kDimmerOpacity = 222;
constexpr float kContentScale = 0.96f;
constexpr float kHammerRaised = -23; // degrees
constexpr float kReloadDelay = 0.33f;
// The price button stands low on the board, and this size keeps it clear of the board's frame.
constexpr float kPriceButtonScale = 0.72f;

// Empty for a price that nothing costs.
std::string productForPrice(int dollars) {
    // Prices of 1 to 10 dollars map to deal products, while 25 and 50 are looked up by the inner
    // ids coins25 and coins50. A price of 15, like 0, matches neither and gives an empty id.
    if (dollars >= 1 && dollars <= 10) return IAP::I().getDealProductIdByPriceUSD(dollars);
    if (dollars == 25 || dollars == 50) return IAP::I().getProductIapByInnerId("coins" + std::to_string(dollars));
    return {};
}

Action playSound(const char* name) {
    return call([name] { SoundsManager::manager().playEffect(name); });
}

} // namespace

bool PiggyBoxNode::show(DummyScene* scene) {
    const auto box = make<PiggyBoxNode>();
    box->openOn(scene, kZOrderMsgBox);
    box->initialize();
    return true;
}

void PiggyBoxNode::initialize() {
    const auto onLocked = [this] {
        loadDataAndDrawContent();
        for (const char* sound : {kShakeSound, kSmashSound}) SoundsManager::manager().preloadEffect(sound);
    };
    lockScene("ui-piggy", onLocked, kDimmerOpacity);
}

void PiggyBoxNode::loadDataAndDrawContent() {
    rootLocker->showLoader();
    SyncManager::manager().syncPiggyBankInfo(
        guarded(this, [this](bool success, int dollars, const UserCurrency& saved, const UserCurrency& extra) {
            rootLocker->hideLoader();
            // A failed sync and a price without a product both leave the id empty, so they share
            // one way out: the error message, with dismissal as its callback.
            productId = success ? productForPrice(dollars) : "";
            if (productId.empty()) {
                rootLocker->showErrorMessage([this] { dismiss(); });
                return;
            }
            savings = saved;
            bonus = extra;
            drawContent(true);
        }));
}

void PiggyBoxNode::drawContent(bool animated) {
    content.remove();
    content = add(make<Node>());
    content->setScale(kContentScale);
    if (animated) {
        popIn(content.get(), 0, 0.5f, 1, kContentScale);
        content->run(sequence(delay(0.15f), playSound(kShakeSound)));
    }

    content->add(picture("ui-piggy/back.png"), kZBack);
    content->add(closePicture("ui-piggy/btn-close.png", [this] { dismiss(); }), {423, 287}, kZBack);
    hammer = content->add(picture("ui-piggy/hammer.png"), {-344, -50}, kZHammer);
    startHammerIdleAnimation();

    Node* pig = content->add(tapPicture("box100black.png", [this] { startHammerPurchaseAnimation(); }), kZTapArea);
    pig->setScale(8.8f, 4.4f);
    // Opacity 1 leaves the stretched picture practically unseen, as it is here only to catch taps.
    pig->setOpacity(1);

    RewardAmountNode* amount = content->add(RewardAmountNode::createWithCurrency(savings, true), {0, -10}, kZSavings);
    amount->setScale(0.25f);
    if (animated && savings.coins > 0) amount->drawAnimatedCoins(0, savings.coins, 0);

    content->add(StdButtonNode::create(bonus, StdButtonNode::kColorBlue), {-305, -278}, kZButtons);
    drawPriceButton();
}

void PiggyBoxNode::drawPriceButton() {
    StdButtonNode* button = content->add(StdButtonNode::create(), {305, -278}, kZButtons);
    button->setScale(kPriceButtonScale);
    if (const auto product = StoreKitGateway::gateway().getProduct(productId); product.isValid) {
        button->setCaption(product.priceText);
        button->addClickEvent([this] { startHammerPurchaseAnimation(); });
        return;
    }
    button->showLoader();
    button->setOpacityButton(90);
    // The price may arrive later, so the store is asked twice a second. The redraw removes the old
    // content and this button with it, and skips the pop-in, the shake and the counting coins.
    button->every(0.5f, "CheckIsIapReady", [this] {
        if (StoreKitGateway::gateway().getProduct(productId).isValid) drawContent(false);
    });
}

void PiggyBoxNode::startHammerIdleAnimation() {
    // Without this the next tap would be ignored, since a strike starts only while there is no
    // crack.
    crack.remove();
    if (!hammer) return;
    hammer->stopActions();
    hammer->run(forever(sequence(easeInOut(2.5f, rotateTo(1.2f, 17)), easeInOut(2.5f, rotateTo(2.5f, kHammerRaised)))));
}

void PiggyBoxNode::startHammerPurchaseAnimation() {
    if (crack) return;
    hammer->stopActions();
    // The swing back takes 1.2 seconds and the blow 0.5, so buy runs about 1.7 seconds after the
    // tap. The crack waits 1.3 seconds, which makes it appear just after the blow begins.
    hammer->run(sequence(easeOut(4, rotateTo(1.2f, kHammerRaised)), elasticOut(0.8f, rotateTo(0.5f, 20)),
                         call([this] { buy(); })));

    crack = content->add(picture("ui-piggy/crack.png"), {-185, 87}, kZCrack);
    crack->setScale(kTinyScale);
    crack->run(sequence(delay(1.3f), playSound(kSmashSound), scaleTo(0.05f, 1)));
}

void PiggyBoxNode::buy() {
    // Copies the id instead of reading the member, because the confirmation may come after the box
    // has gone.
    const auto confirm = [product = productId](StorePurchase::RewardCallback callback) {
        SyncManager::manager().syncTransactionConfirmPiggy(product, std::move(callback));
    };
    const auto onEnd = [this](bool isRewarded) {
        if (!isRewarded) {
            startHammerIdleAnimation();
            return;
        }
        content.remove();
        after(kReloadDelay, [this] { loadDataAndDrawContent(); });
    };
    purchase.StoreKitTransactionStart(this, {productId, confirm, onEnd});
}
