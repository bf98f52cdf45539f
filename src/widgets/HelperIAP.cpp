/*
 * Starts a store purchase behind a locker and takes that locker down later. The result itself
 * doesn't remove it: the caller hands the locker back for that.
 */
#include "widgets/HelperIAP.h"

#include <memory>

#include "engine/Director.h"
#include "engine/Engine.h"
#include "widgets/ContentLockerNode.h"

ContentLockerNode* HelperIAP::startInAppPurchase(const std::string& productId,
                                                 StoreKitGateway::TransactionCallback callback, Node* cover,
                                                 bool animated) {
    StoreKitGateway& store = StoreKitGateway::gateway();
    const StoreKitGateway::Product product = store.getProduct(productId);
    if (!product.isValid) return nullptr;

    // A result that comes at once waits a frame, until the caller holds the locker that it must take down.
    const auto isStarting = std::make_shared<bool>(true);
    // The flag is shared because this closure can outlive the call. It is true only until
    // buyProduct has returned, so a later result goes straight to the callback.
    store.buyProduct(product.productId, [isStarting, callback = std::move(callback)](const auto&... result) {
        if (*isStarting) {
            Engine::director().post([callback, result...] { callback(result...); });
        } else {
            callback(result...);
        }
    });
    *isStarting = false;

    ContentLockerNode* locker = ContentLockerNode::cover(cover, Vec2{});
    locker->lock(animated, [locker] { locker->showLoader("Processing..."); });
    return locker;
}

void HelperIAP::finalizeInAppPurchase(const Weak<ContentLockerNode>& locker) {
    if (!locker) return;
    locker->hideLoader();
    // Removal waits for the end of hiding, or the fade would be cut off.
    locker->hide(true, [node = locker.get()] { node->remove(); });
}
