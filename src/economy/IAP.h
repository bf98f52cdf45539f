#pragma once

#include <string>
#include <vector>

// The catalogue of what real money buys. A product's store id is this app's prefix followed by the product's name.
class IAP {
public:
    static constexpr const char* kFreeProductId = "<FREE>";

    static const IAP& I();

    // The store id of a product that the backend names by its inner id; empty for an unknown one.
    std::string getProductIapByInnerId(const std::string& innerId) const;
    // 0 is free, and a price that no deal has gives the five-dollar deal.
    std::string getDealProductIdByPriceUSD(int price) const;
    // 0 for an unknown store id.
    float getProductPriceInUSD(const std::string& productId) const;
    const std::vector<std::string>& getFullProductIdsList() const { return productIds; }

    bool purchasesAvailable = false;

private:
    IAP() { init(); }
    void init();

    std::string prefix;
    std::vector<std::string> productIds;
};
