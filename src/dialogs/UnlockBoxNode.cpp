/*
 * Offers a locked machine for coins, gems or money, or advertises another game for download in the
 * same window. Prices are read before the window opens, and without one the unlock offer isn't
 * shown. All three ways to pay meet in requestUnlock, which asks the backend first; the wallet and
 * the unlocked machine change only after it agrees. The request and its reply work from copies of
 * the offer and the price paid, so they can finish after the window has closed.
 */
#include "dialogs/UnlockBoxNode.h"

#include "app/AppConfig.h"
#include "app/CfgGameplay.h"
#include "backend/SyncManager.h"
#include "core/HelperLabel.h"
#include "core/UserStoreManager.h"
#include "economy/IAP.h"
#include "economy/LevelManager.h"
#include "economy/TreasureSlotsManager.h"
#include "platform/Application.h"
#include "platform/StoreKitGateway.h"
#include "scenes/SceneManager.h"
#include "widgets/GameIconNode.h"
#include "widgets/GameIconsListNode.h"
#include "widgets/LevelStarNode.h"
#include "widgets/Pictures.h"
#include "widgets/RewardAmountNode.h"
#include "widgets/StdButtonNode.h"

namespace {

constexpr float kElasticPeriod = 0.9f;
constexpr float kIconScale = 1.5f;
constexpr float kIconPairOffset = 180;

constexpr float kButtonsDelay = 0.6f;
constexpr float kButtonsY = -245;
constexpr float kButtonSpacing = 256;
constexpr float kButtonScale = 0.8f;
constexpr int kUnaffordableOpacity = 90;

Ref<Node> priceTag(const UserCurrency& price) {
    Ref<Node> amount = RewardAmountNode::createWithCurrency(price, true);
    amount->setScale(0.3f);
    return amount;
}

void lineUp(const std::vector<StdButtonNode*>& buttons) {
    // Centres the row on zero: one button stands at 0, two at -128 and 128, three at -256, 0 and
    // 256.
    float x = -kButtonSpacing * static_cast<float>(buttons.size() - 1) / 2;
    for (StdButtonNode* button : buttons) {
        button->setPosition({x, kButtonsY});
        popIn(button, kButtonsDelay, 0.5f, kElasticPeriod, kButtonScale);
        x += kButtonSpacing;
    }
}

} // namespace

bool UnlockBoxNode::show(DummyScene* scene, kGameplayId gameplayId, GameIconsListNode* list, bool isCrossPromotion) {
    const auto box = make<UnlockBoxNode>();
    box->offer = {.gameplayId = gameplayId, .list = list, .window = box};
    box->isCrossPromotion = isCrossPromotion;
    // A cross promotion has nothing to price, so it skips the reading and opens even when no
    // unlock price is set.
    if (!isCrossPromotion && !box->readPrices()) return false;

    box->openOn(scene, kZOrderMsgBox);
    box->lockScene("ui-popupbox", [self = box.get()] { self->drawContent(); });
    return true;
}

// Answers whether there is any. A money price counts only if the store can take it.
bool UnlockBoxNode::readPrices() {
    const LevelManager& levels = LevelManager::manager();
    prices = {.coins = levels.unlockPriceCoins, .gems = levels.unlockPriceGems};
    if (const int dollars = levels.unlockPriceMoney; dollars > 0) {
        const auto product = StoreKitGateway::gateway().getProduct(IAP::I().getDealProductIdByPriceUSD(dollars));
        // With an invalid product the dollars stay at zero. If coins and gems are zero as well,
        // the answer is false and show opens nothing.
        if (product.isValid) {
            prices.dollars = dollars;
            offer.productId = product.productId;
            priceText = product.priceText;
        }
    }
    return prices.coins > 0 || prices.gems > 0 || prices.dollars > 0;
}

void UnlockBoxNode::drawContent() {
    content = add(make<Node>());
    popIn(content, 0, 0.5f, 1, 0.95f);
    content->add(picture("ui-popupbox/back-shine.png"));
    content->add(closePicture("ui-popupbox/btn-close.png", [this] { dismiss(); }), {423, 287});
    drawIcons();
    if (isCrossPromotion) {
        drawInstallReward();
    } else {
        Node* star =
            content->add(LevelStarNode::create(CfgGameplay::getLevelUnlockOnGainLevel(offer.gameplayId)), {0, 220});
        popIn(star, 0.3f, 1.5f, kElasticPeriod, 0.75f);
    }
    lineUp(isCrossPromotion ? std::vector{addDownloadButton()} : addUnlockButtons());
}

void UnlockBoxNode::drawIcons() {
    const auto addIcon = [this](kGameplayId machine, kBonusGameId bonusGame, float wait) {
        GameIconNode* icon = content->add(GameIconNode::create());
        icon->initialize(nullptr, machine, bonusGame, false, 0);
        icon->showBackMagicLights(0.2f);
        popIn(icon, wait, 0.75f, kElasticPeriod, kIconScale);
        return icon;
    };
    Node* machineIcon = addIcon(offer.gameplayId, kBonusGameUndefined, 0.05f);

    const auto& bonusGames = CfgGameplay::cfg().bonusGameByGameplay;
    const auto bonusGame = bonusGames.find(offer.gameplayId);
    // A machine without a bonus game keeps its icon in the middle. With one, the two icons stand
    // 180 to either side.
    if (bonusGame == bonusGames.end() || bonusGame->second == kBonusGameUndefined) return;
    machineIcon->setPosition({-kIconPairOffset, 0});
    addIcon(kGameplayUndefined, bonusGame->second, 0.2f)->setPosition({kIconPairOffset, 0});
}

void UnlockBoxNode::drawInstallReward() {
    const UserCurrency reward = TreasureSlotsManager::manager().getReward(offer.gameplayId);
    // Leaves out the promise along with the amount when there is no reward to give; the download
    // button is added all the same.
    if (reward.isEmpty()) return;
    content->add(HelperLabel::create("Download this slots game and get reward!"), {0, 260});
    content->add(RewardAmountNode::createWithCurrency(reward, true), {0, 200})->setScale(0.33f);
}

StdButtonNode* UnlockBoxNode::addDownloadButton() {
    StdButtonNode* button = content->add(StdButtonNode::create("Download Now"));
    button->addClickEvent([app = AppConfig::cfg().getMarketApplicationId(offer.gameplayId)] {
        tarvol::Application::shared().openMarketApplicationPage(app);
    });
    return button;
}

std::vector<StdButtonNode*> UnlockBoxNode::addUnlockButtons() {
    std::vector<StdButtonNode*> buttons;
    const auto addButton = [&](Ref<Node> tag, bool isAffordable, Callback action) {
        StdButtonNode* button = buttons.emplace_back(content->add(StdButtonNode::create("Unlock")));
        button->add(std::move(tag), {0, 60});
        // Only an affordable button gets an action. The balance is compared when the buttons are
        // drawn, and having exactly the price is enough.
        if (isAffordable) {
            button->addClickEvent(std::move(action));
        } else {
            button->setOpacityButton(kUnaffordableOpacity);
        }
    };

    const UserStoreManager& wallet = UserStoreManager::manager();
    // The store takes the money itself, so this button counts as affordable. The order of these
    // calls is also the order from left to right.
    if (prices.dollars > 0) addButton(HelperLabel::create(priceText), true, [this] { buyWithMoney(); });
    if (prices.coins > 0) {
        addButton(priceTag({.coins = prices.coins}), wallet.getCoinsAmount() >= prices.coins,
                  [this] { requestUnlock(offer, {.coins = prices.coins}); });
    }
    if (prices.gems > 0) {
        addButton(priceTag({.gems = prices.gems}), wallet.getGemsAmount() >= prices.gems,
                  [this] { requestUnlock(offer, {.gems = prices.gems}); });
    }
    return buttons;
}

// The unlock request is the confirmation. It brings its own locker and no rewards, so the purchase ends at once.
void UnlockBoxNode::buyWithMoney() {
    // The box may be gone when the store reports the payment, so the offer and the sum are copied.
    const auto confirm = [offer = offer, dollars = prices.dollars](const StorePurchase::RewardCallback& finalize) {
        requestUnlock(offer, {.dollars = dollars});
        // Success with empty rewards keeps the reward scene from running, and doesn't wait for the
        // reply to the unlock.
        finalize(true, {});
    };
    purchase.StoreKitTransactionStart(this, {offer.productId, confirm});
}

void UnlockBoxNode::requestUnlock(const Offer& offer, const Price& paid) {
    // A window that has closed leaves nothing to cover with a locker; the request is then sent
    // directly, as a payment already taken still has to reach the backend.
    const Weak<ContentLockerNode> locker = offer.window ? ContentLockerNode::cover(offer.window.get(), {}) : nullptr;
    const auto onReply = [offer, paid, locker](bool success) {
        if (success) {
            applyUnlock(offer, paid);
        } else if (locker) {
            locker->showErrorMessageAndRemoveSelf();
        }
    };
    const auto send = [offer, paid, locker, onReply] {
        if (locker) locker->showLoader();
        SyncManager::manager().syncDoLevelUnlock(offer.gameplayId, paid.coins, paid.gems, paid.dollars, offer.productId,
                                                 onReply);
    };
    if (locker) {
        locker->lock(paid.dollars == 0, send);
    } else {
        send();
    }
}

void UnlockBoxNode::applyUnlock(const Offer& offer, const Price& paid) {
    // Dollars are left out because the store has already taken them; a money purchase takes zero
    // coins and gems here.
    UserStoreManager::manager().decFundsByUserCurrency({.coins = paid.coins, .gems = paid.gems});
    // Comes before the window check, so the machine is unlocked even if the player has closed the
    // box.
    LevelManager::manager().unlockGameplay(offer.gameplayId);
    if (!offer.window) return; // the player is somewhere else by now

    // Opened from a list, the machine unlocks in place there; without one the player goes straight
    // into it.
    if (offer.list) {
        offer.list->doUnlockGameplay(offer.gameplayId);
    } else {
        SceneManager::manager().runSceneGameplay(offer.gameplayId);
    }
    offer.window->dismiss();
}
