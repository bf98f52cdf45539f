#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/UserCurrency.h"
#include "engine/Ref.h"

// The steps of a real-money purchase, for the dialog that holds this: the store takes the payment behind a locker, the
// backend confirms it, and the rewards are presented. A payment goes through all of them even if the dialog has gone
// meanwhile.
class StorePurchase {
public:
    using RewardCallback = std::function<void(bool success, const UserCurrency& rewards)>;

    struct Order {
        std::string productId;
        // Tells the backend of the payment and passes its answer on. It may outlive the dialog: no `this` in it.
        std::function<void(RewardCallback)> confirm;
        // Runs last, and only while the dialog is there. For a purchase that can't start, that is at once.
        std::function<void(bool isRewarded)> onEnd = {};
    };

    void StoreKitTransactionStart(Node* dialog, Order order);

    // Unbinds the billing callback, unless it is another dialog's or a payment is still awaited.
    void release();

private:
    class Transaction;

    std::shared_ptr<Transaction> transaction;
};
