#pragma once

#include <string>

#include "engine/Ref.h"
#include "platform/StoreKitGateway.h"

class ContentLockerNode;

// Keeps the screen locked while the store takes a payment. Confirming the purchase with the backend is the caller's
// job.
class HelperIAP {
public:
    // Answers the locker, at the origin of `cover`. The callback never runs before this has returned, even if the
    // store refuses at once. For a product that the store doesn't know there is no locker and no callback.
    static ContentLockerNode* startInAppPurchase(const std::string& productId,
                                                 StoreKitGateway::TransactionCallback callback, Node* cover,
                                                 bool animated);

    // Fades the locker out and removes it, if it is still there.
    static void finalizeInAppPurchase(const Weak<ContentLockerNode>& locker);
};
