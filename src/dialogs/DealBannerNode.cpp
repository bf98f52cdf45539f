/*
 * Opens the current deal as a popup, keeps its countdown going and turns a tap into a purchase, an
 * opened page or a plain close. The popup works from its own copy of the deal, while
 * `DealsManager` may replace the current one at any moment, so a tap compares the two before it
 * acts. `acceptsClicks` holds back closing and buying during the entrance, and `isTimerRunning`
 * keeps the countdown from closing the popup during a sale.
 */
#include "dialogs/DealBannerNode.h"

#include <algorithm>

#include "backend/HelperLogic.h"
#include "backend/SyncManager.h"
#include "core/HelperConvertor.h"
#include "core/HelperLabel.h"
#include "core/SoundsManager.h"
#include "economy/DealsManager.h"
#include "engine/ColorLayer.h"
#include "platform/Application.h"
#include "scenes/DummyScene.h"
#include "widgets/Pictures.h"
#include "widgets/RewardAmountNode.h"

namespace {

constexpr int kSecondsBetweenShowings = 900;

constexpr float kBannerHeight = 600;
constexpr float kMaxBannerScale = 1.5f;
constexpr float kMaxCoinsWidth = 380;
constexpr Vec2 kTappableShare{0.79f, 0.8f}; // of the picture
constexpr float kDimmerScale = 5;

constexpr float kEntranceDelay = 0.75f;
constexpr float kEntranceSeconds = 0.75f;
constexpr float kTimerSeconds = 0.9f;

// Of the last automatic showing.
std::string lastDealId;
std::int64_t lastShowing = 0;

// Asks the manager anew on each call, so two calls may answer with different deals.
const DealStruct& currentDeal() {
    return DealsManager::manager().getDeal();
}

// A fully transparent layer gives the button its area without showing anything.
Ref<MenuItem> clearButton(Size size, Callback action) {
    return MenuItem::create(ColorLayer::create(kBlack.withAlpha(0), size), std::move(action));
}

} // namespace

bool DealBannerNode::showBanner(DummyScene* scene) {
    if (!currentDeal().isReady()) return false;
    // The picture is made before the popup, so that a missing one leaves nothing half open.
    const Ref<Sprite> banner = Sprite::create(currentDeal().bnrCrl);
    if (!banner) return false;

    const auto popup = make<DealBannerNode>();
    popup->openOn(scene, kZOrderLocker);
    popup->initialize(banner);
    return true;
}

bool DealBannerNode::showBannerIfAllow(DummyScene* scene) {
    const std::int64_t now = HelperLogic::tsNow();
    // The same deal is refused however long ago it was shown. Both values are set after a
    // successful showing here, so a direct call to `showBanner` doesn't count.
    if (now - lastShowing < kSecondsBetweenShowings || currentDeal().id == lastDealId) return false;
    if (!showBanner(scene)) return false;
    lastDealId = currentDeal().id;
    lastShowing = now;
    return true;
}

void DealBannerNode::initialize(const Ref<Sprite>& banner) {
    deal = currentDeal();
    setSize(scene->size());
    // Has to come before the first tick, since it creates the countdown that the tick fills in.
    drawTerms(banner.get());
    every(kTimerSeconds, "fireUpdateTimer", [this] { fireUpdateTimer(); });
    // Without this call the countdown would stay blank for the first 0.9 seconds.
    fireUpdateTimer();

    MenuItem* dimmer = add(clearButton(size() * kDimmerScale, [this] { clickOnClose(); }));
    dimmer->onBackKey([this] { clickOnClose(); });
    dimmer->face()->run(fadeTo(0.5f, 200));

    // A picture 500 high is scaled by 600 / 500 = 1.2; one 300 high would need 2 and gets 1.5.
    const float fullScale = std::min(kBannerHeight / banner->height(), kMaxBannerScale);
    add(banner);
    const Size tappable{banner->width() * kTappableShare.x, banner->height() * kTappableShare.y};
    // This area is not a child of the picture and doesn't grow with it, so the final scale is
    // applied here. For a picture of 800 by 500 it is 632 * 1.2 = 758.4 wide and 400 * 1.2 = 480
    // high.
    add(clearButton(tappable * fullScale, [this] { clickOnBanner(); }));

    popIn(banner.get(), kEntranceDelay, kEntranceSeconds, 0.9f, fullScale);
    after(kEntranceDelay, [] { SoundsManager::manager().playEffect("std-magic-v0"); });
    after(kEntranceDelay + kEntranceSeconds, [this] { acceptsClicks = true; });
}

void DealBannerNode::drawTerms(Node* banner) {
    const Vec2 middle = banner->center();
    if (deal.coins > 0) {
        RewardAmountNode* coins = banner->add(RewardAmountNode::createWithCoinsFull(deal.coins), middle + deal.coinsXY);
        coins->setScale(deal.coinsS);
        // The limit is in the node's own units, before scaling: at a scale of 0.5 it is 760, which
        // takes up 380 on the picture. The check keeps a scale of 0 from dividing.
        if (deal.coinsS > 0) coins->setVisibleContentSizeLimit({kMaxCoinsWidth / deal.coinsS, 1 / deal.coinsS});
    }
    // A scale of 0 means that the deal's picture goes without this label, and `countdown` then
    // stays null.
    if (deal.timerS > 0) countdown = banner->add(HelperLabel::create("", deal.timerS), middle + deal.timerXY);
    if (deal.priceS > 0) banner->add(HelperLabel::create(deal.getUserPrice(), deal.priceS), middle + deal.priceXY);
}

void DealBannerNode::fireUpdateTimer() {
    if (!isTimerRunning) return;
    const int secondsLeft = currentDeal().getDealSecondsLeft();
    if (secondsLeft == 0) {
        clickOnClose();
    } else if (countdown) {
        countdown->setText(HelperConvertor::secondsToTime(secondsLeft, false));
    }
}

void DealBannerNode::clickOnClose() {
    // Running out also closes through here, so a deal that ends during the entrance stays until a
    // tick after it.
    if (acceptsClicks) dismiss();
}

void DealBannerNode::clickOnBanner() {
    if (!acceptsClicks) return;
    SoundsManager::manager().SysPlayClickOnButton();
    // From now on the deal's running out must not close the popup under a purchase.
    isTimerRunning = false;
    // A reply may have brought another deal, which the player hasn't seen.
    if (currentDeal().id != deal.id || currentDeal().productId != deal.productId) {
        dismiss();
        return;
    }

    // The identifiers match, but the other fields may have been updated since the popup opened.
    deal = currentDeal();
    if (!deal.isFree) {
        buy();
    } else if (deal.freeUrl.empty()) {
        dismiss();
    } else {
        tarvol::Application::shared().openURL(deal.freeUrl);
    }
}

void DealBannerNode::buy() {
    // The confirmation carries its own copy of the deal, so what is confirmed is what was bought,
    // even if `deal` changes meanwhile.
    const auto confirm = [bought = deal](StorePurchase::RewardCallback callback) {
        SyncManager::manager().syncTransactionConfirmInDeal(bought.id, bought.productId, bought.getDealSecondsLeft(),
                                                            std::move(callback));
    };
    const auto onEnd = [this](bool isRewarded) {
        // A sale that brought no reward leaves the popup open for another try, with its countdown
        // going again.
        isTimerRunning = true;
        if (isRewarded) dismiss();
    };
    purchase.StoreKitTransactionStart(this, {deal.productId, confirm, onEnd});
}
