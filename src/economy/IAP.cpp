/*
 * Builds store ids from a fixed product table and looks products up by inner id, deal price or
 * store id. The constructor runs init on the first call of I(), so the app's prefix must be
 * configured by then; it is read just once. An empty prefix turns purchases off and leaves the id
 * list empty.
 */
#include "economy/IAP.h"

#include <string_view>

#include "app/AppConfig.h"

namespace {

// The inner id may differ from the name: the backend's bpoints1 is sold as bonuspoints1.
struct Product {
    const char* name;
    std::string_view innerId;
    float priceUSD;
};

constexpr Product kProducts[] = {
    {"coins1", "coins1", 0.99f},
    {"coins3", "coins3", 2.99f},
    {"coins5", "coins5", 4.99f},
    {"coins10", "coins10", 9.99f},
    {"coins25", "coins25", 24.99f},
    {"coins50", "coins50", 49.99f},
    {"gems1", "gems1", 0.99f},
    {"gems3", "gems3", 2.99f},
    {"gems5", "gems5", 4.99f},
    {"gems10", "gems10", 9.99f},
    {"gems25", "gems25", 24.99f},
    {"gems50", "gems50", 49.99f},
    {"bonuspoints1", "bpoints1", 0.99f},
    {"bonuspoints3", "bpoints3", 2.99f},
    {"bonuspoints5", "bpoints5", 4.99f},
    {"bonuspoints10", "bpoints10", 9.99f},
    {"bonuspoints25", "bpoints25", 24.99f},
    {"bonuspoints50", "bpoints50", 49.99f},
    {"deal1", "", 0.99f},
    {"deal2", "", 1.99f},
    {"deal3", "", 2.99f},
    {"deal4", "", 3.99f},
    {"deal5", "", 4.99f},
    {"deal6", "", 5.99f},
    {"deal7", "", 6.99f},
    {"deal8", "", 7.99f},
    {"deal9", "", 8.99f},
    {"deal10", "", 9.99f},
    {"boosts2a", "boosts2a", 1.99f},
    {"boosts2b", "boosts2b", 4.99f},
    {"boosts2c", "boosts2c", 7.99f},
    {"boosts3a", "boosts3a", 2.99f},
    {"boosts3b", "boosts3b", 6.99f},
    {"boosts3c", "boosts3c", 11.99f},
    {"boosts5a", "boosts5a", 4.99f},
    {"boosts5b", "boosts5b", 11.99f},
    {"boosts5c", "boosts5c", 21.99f},
};

// In dollars.
constexpr int kDearestDeal = 10;
constexpr int kUsualDeal = 5;

} // namespace

const IAP& IAP::I() {
    static const IAP instance;
    return instance;
}

void IAP::init() {
    prefix = AppConfig::cfg().getIAPDomainPrefix();
    purchasesAvailable = !prefix.empty();
    if (!purchasesAvailable) return;
    for (const Product& product : kProducts) productIds.push_back(prefix + product.name);
}

std::string IAP::getProductIapByInnerId(const std::string& innerId) const {
    // An empty id is refused before the search, so it can't match a row whatever the table holds.
    if (innerId.empty()) return {};
    for (const Product& product : kProducts) {
        if (product.innerId == innerId) return prefix + product.name;
    }
    return {};
}

std::string IAP::getDealProductIdByPriceUSD(int price) const {
    if (price == 0) return kFreeProductId;
    // A deal's number is its price rounded up to whole dollars: 7 gives deal7, which costs 6.99. A
    // price of 12 or -1 falls back to deal5.
    return prefix + "deal" + std::to_string(price > 0 && price <= kDearestDeal ? price : kUsualDeal);
}

float IAP::getProductPriceInUSD(const std::string& productId) const {
    for (const Product& product : kProducts) {
        // Compares whole store ids, prefix included, so a bare product name finds nothing once a
        // prefix is set. The free id is not in the table and costs 0 as well.
        if (prefix + product.name == productId) return product.priceUSD;
    }
    return 0;
}
