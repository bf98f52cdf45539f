/*
 * Covers the product catalogue and the billing gateway that sells from it. A purchase goes to the
 * host through payForProduct; its result comes back at once as a refusal or later as a
 * notification, and reaches the bound callback as lists of bought and failed ids. Prices come from
 * the host if it has one, and otherwise from the catalogue.
 */
#include "backend/HelperLogic.h"
#include "economy/IAP.h"
#include "platform/StoreKitGateway.h"
#include "support/HeadlessEngine.h"

using testing::ElementsAre;

namespace {

class Billing : public testing::Test, public HeadlessEngine {
protected:
    Billing() { host->answer("isProductsAvailable", "YES"); }

    // Notes each result as "bought/failed".
    StoreKitGateway::TransactionCallback noteResults() {
        // A bought "b" is noted as "b/", a failed "a" as "/a".
        return [this](const auto& bought, const auto& failed, const auto&) {
            results.push_back(HelperLogic::joinArray(bought, ",") + '/' + HelperLogic::joinArray(failed, ","));
        };
    }

    StoreKitGateway& billing = StoreKitGateway::gateway();
    std::vector<std::string> results;
};

} // namespace

TEST_F(Billing, TheCatalogueNamesProductsByInnerIdOrPrice) {
    const IAP& catalogue = IAP::I();
    // This number has to change with each product added or removed.
    EXPECT_EQ(catalogue.getFullProductIdsList().size(), 37);
    EXPECT_EQ(catalogue.getProductIapByInnerId("bpoints1"), "x.bonuspoints1");
    // The inner id is not the tail of the product id: "bpoints1" is known, "bonuspoints1" is not.
    for (const char* id : {"bonuspoints1", "deal1", ""}) EXPECT_EQ(catalogue.getProductIapByInnerId(id), "");
    // A price must match exactly: 10 finds its own deal, while -1 and 11 have none and fall back
    // to "x.deal5". Zero gives a marker, not a product.
    const std::map<int, std::string> deals{{-1, "x.deal5"}, {0, "<FREE>"}, {10, "x.deal10"}, {11, "x.deal5"}};
    for (const auto& [price, id] : deals) EXPECT_EQ(catalogue.getDealProductIdByPriceUSD(price), id);
}

TEST_F(Billing, APriceIsTheStoresOrElseTheCatalogues) {
    EXPECT_EQ(billing.getProduct("x.boosts5c").priceText, "$21.99");
    EXPECT_EQ(billing.getProduct("unknown").priceText, "$0.00");
    EXPECT_FALSE(billing.getProduct("").isValid);
    host->answer("getProductPrice", "5 €");
    EXPECT_EQ(billing.getProduct("x.coins5").priceText, "5 €");

    host->answer("isProductsAvailable", "NO");
    EXPECT_FALSE(billing.getProduct("x.coins5").isValid);
    // While products are unavailable the buyer is not bound, so even a success notification
    // reaches nobody.
    billing.buyProduct("x.coins5", noteResults());
    billing.notifyPurchaseDidSuccessComplete();
    EXPECT_THAT(results, ElementsAre());
}

TEST_F(Billing, ResultsGoToTheLatestBuyerUntilItUnbinds) {
    // This answer is a refusal, reported inside buyProduct without any notification or message.
    // The empty answer further down leaves the purchase open.
    host->answer("payForProduct", "FAILED");
    billing.buyProduct("a", noteResults());
    EXPECT_EQ(host->calls.back().method.name, "payForProduct");

    host->answer("payForProduct", "");
    billing.buyProduct("b", noteResults());
    billing.notifyPurchaseDidFailed();
    EXPECT_THAT(host->calls.back().arguments, ElementsAre("Please try again"));
    // A failure leaves the buyer bound, so a success that follows still arrives as "b/".
    billing.notifyPurchaseDidSuccessComplete();

    // The callback unbinds itself and then goes on to use its captured `note`, so it must stay
    // alive during the call. The second success finds no buyer.
    billing.buyProduct("c", [&, note = noteResults()](const auto&... result) {
        billing.unbindTransactionCompleteCallback();
        note(result...);
    });
    billing.notifyPurchaseDidSuccessComplete();
    billing.notifyPurchaseDidSuccessComplete();
    EXPECT_THAT(results, ElementsAre("/a", "/b", "b/", "c/"));
}
