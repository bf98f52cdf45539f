/*
 * Carries one purchase from the store's payment to the backend's confirmation and then to the
 * reward scene. Each start makes a Transaction that the callbacks keep alive through shared
 * pointers, while it holds the dialog only weakly. One static weak pointer records which
 * transaction is bound to the billing bridge, so a dialog letting go can't unbind another's
 * callback.
 */
#include "dialogs/StorePurchase.h"

#include <algorithm>

#include "core/UserStoreManager.h"
#include "scenes/SceneManager.h"
#include "widgets/ContentLockerNode.h"
#include "widgets/HelperIAP.h"

// Shared by the dialog, the billing callback and the confirmation's, so it lasts as long as any of them.
class StorePurchase::Transaction : public std::enable_shared_from_this<Transaction> {
public:
    Transaction(Node* dialog, Order order) : dialog(dialog), order(std::move(order)) {}

    void start() {
        const auto onResult = [self = shared_from_this()](const StoreKitGateway::ProductIds& bought, const auto&...) {
            self->StoreKitTransactionCompleteCallback(bought);
        };
        locker = HelperIAP::startInAppPurchase(order.productId, onResult, dialog.get(), true);
        if (!locker) {
            StoreKitTransactionFinalize(false, {});
            return;
        }
        bound = weak_from_this();
        isAwaitingStore = true;
    }

    void unbind() {
        // An expired pointer locks to null, which also differs from this, so nothing is unbound
        // then.
        if (isAwaitingStore || bound.lock().get() != this) return;
        bound.reset();
        StoreKitGateway::gateway().unbindTransactionCompleteCallback();
    }

private:
    void StoreKitTransactionCompleteCallback(const StoreKitGateway::ProductIds& bought) {
        // Must be cleared before unbind is called below, which does nothing while a payment is
        // awaited.
        isAwaitingStore = false;
        if (std::ranges::find(bought, order.productId) == bought.end()) {
            StoreKitTransactionFinalize(false, {});
            return;
        }
        unbind(); // a store that repeats itself must not be confirmed twice

        UserStoreManager& user = UserStoreManager::manager();
        user.setFeatureEnabled_noBnrAds(true);
        user.setFeatureEnabled_noIntAds(true);
        user.setFeatureEnabled_noIaeAds(true);
        order.confirm([self = shared_from_this()](bool success, const UserCurrency& rewards) {
            self->StoreKitTransactionFinalize(success, rewards);
        });
    }

    void StoreKitTransactionFinalize(bool success, const UserCurrency& rewards) {
        const Dispatch dispatch;
        // The locker is empty when the purchase could not start. Otherwise the exchange hands it
        // over once, leaving none behind.
        HelperIAP::finalizeInAppPurchase(std::exchange(locker, {}));
        // A confirmed purchase with empty rewards counts as not rewarded: no reward scene runs,
        // and onEnd gets false.
        const bool isRewarded = success && !rewards.isEmpty();
        if (isRewarded) SceneManager::manager().runSceneReward(rewards);
        if (dialog && order.onEnd) order.onEnd(isRewarded);
    }

    static inline std::weak_ptr<Transaction> bound; // whose callback the billing bridge holds

    Weak<Node> dialog;
    Order order;
    Weak<ContentLockerNode> locker;
    bool isAwaitingStore = false;
};

void StorePurchase::StoreKitTransactionStart(Node* dialog, Order order) {
    transaction = std::make_shared<Transaction>(dialog, std::move(order));
    transaction->start();
}

void StorePurchase::release() {
    if (transaction) transaction->unbind();
}
