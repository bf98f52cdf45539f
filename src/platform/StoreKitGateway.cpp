/*
 * Sells products through the host's billing class, one purchase at a time. `buyProduct` stores the
 * product id and the callback, and the result arrives either at once, when the host refuses, or
 * later through the host's notifications. Both ways end in `reportResult`, which reads those two
 * fields.
 */
#include "platform/StoreKitGateway.h"

#include "backend/HelperLogic.h"
#include "core/Helper.h"
#include "economy/IAP.h"
#include "engine/Ref.h"
#include "platform/Application.h"
#include "platform/HostClass.h"

namespace {

constexpr HostClass kHost{"com/tarvol/InAppPurchase/Gateway"};
constexpr int kCentsInDollar = 100;

std::string dollarText(double price) {
    // Rounded, as 19.99 * 100 is slightly below 1999 in a double and cutting it off would give
    // "$19.98". The cents are padded to two digits, so 505 becomes "$5.05".
    const long cents = std::lround(price * kCentsInDollar);
    return '$' + std::to_string(cents / kCentsInDollar) + tarvol::Helper::formatNumber(".%02d", cents % kCentsInDollar);
}

} // namespace

StoreKitGateway& StoreKitGateway::gateway() {
    static StoreKitGateway instance;
    return instance;
}

std::string StoreKitGateway::JavaExec(const std::string& method, const std::string& argument) {
    return kHost.ask(method, {argument});
}

void StoreKitGateway::startSession(const ProductIds& productIds) {
    JavaExec("startSession", HelperLogic::joinArray(productIds, ";"));
}

bool StoreKitGateway::isProductsAvailable() const {
    return JavaExec("isProductsAvailable", "") == "YES";
}

StoreKitGateway::Product StoreKitGateway::getProduct(const std::string& productId) const {
    // The default product that is returned here has `isValid` false.
    if (!isProductsAvailable() || productId.empty()) return {};
    Product product{
        .isValid = true,
        .productId = productId,
        .priceText = JavaExec("getProductPrice", productId),
        .priceUSD = IAP::I().getProductPriceInUSD(productId),
    };
    // The host's own price text comes first; the dollar price stands in when it gives none.
    if (product.priceText.empty()) product.priceText = dollarText(product.priceUSD);
    return product;
}

void StoreKitGateway::buyProduct(const std::string& productId, TransactionCallback callback) {
    if (!isProductsAvailable()) return;
    // Both fields are set before the host is asked, because a "FAILED" answer reports from them at
    // once. That path skips the "Please try again" message.
    pendingProductId = productId;
    transactionCompleteCallback = std::move(callback);
    if (JavaExec("payForProduct", productId) == "FAILED") reportResult(false);
}

void StoreKitGateway::unbindTransactionCompleteCallback() {
    pendingProductId.clear();
    transactionCompleteCallback = nullptr;
}

void StoreKitGateway::PRIVATE_onPayResult(bool success) {
    // After an unbind a late result is dropped, without a message.
    if (!transactionCompleteCallback) return;
    if (!success) tarvol::Application::shared().showMessage("Please try again");
    reportResult(success);
}

void StoreKitGateway::reportResult(bool success) const {
    const Dispatch dispatch;
    // The id is copied into a list, so it stays intact if the callback unbinds and clears the
    // field. It goes into one list and the other stays empty.
    const ProductIds pending{pendingProductId};
    const ProductIds none;
    // A copy, as the callback may unbind or replace itself.
    if (const TransactionCallback callback = transactionCompleteCallback) {
        callback(success ? pending : none, success ? none : pending, "");
    }
}
