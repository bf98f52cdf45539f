#pragma once

#include <functional>
#include <string>
#include <vector>

// The host's billing service. There is one purchase at a time: its result goes to whoever asked last.
class StoreKitGateway {
public:
    using ProductIds = std::vector<std::string>;
    using TransactionCallback =
        std::function<void(const ProductIds& bought, const ProductIds& failed, const std::string& error)>;

    struct Product {
        bool isValid = false;
        std::string productId = {};
        std::string text1 = {}; // this store gives no title
        std::string text2 = {}; // and no description
        std::string priceText = {};
        double priceUSD = 0;
    };

    static StoreKitGateway& gateway();

    void startSession(const ProductIds& productIds);

    bool isProductsAvailable() const;
    int getProductsCount() const { return isProductsAvailable() ? 1 : 0; }
    // Not valid while the store is unavailable.
    Product getProduct(const std::string& productId) const;

    // Does nothing while the store is unavailable. If it refuses, the callback hears so before this returns. The
    // callback stays bound after a result, and may unbind or replace itself.
    void buyProduct(const std::string& productId, TransactionCallback callback);
    void unbindTransactionCompleteCallback();

    // This store lists nothing and, as all that it sells is used up, has nothing to restore.
    std::vector<Product> getProductsList() const { return {}; }
    void restorePurchases(const TransactionCallback& /*callback*/) {}

    // Called by the host.
    void notifyPurchaseDidSuccessComplete() { PRIVATE_onPayResult(true); }
    void notifyPurchaseDidFailed() { PRIVATE_onPayResult(false); }

private:
    StoreKitGateway() = default;
    static std::string JavaExec(const std::string& method, const std::string& argument);
    void PRIVATE_onPayResult(bool success);
    void reportResult(bool success) const;

    TransactionCallback transactionCompleteCallback;
    std::string pendingProductId;
};
