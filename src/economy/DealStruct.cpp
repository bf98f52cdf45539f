/*
 * Works out from the clock, the store and the banner whether a deal can be offered, and turns
 * badge names into codes.
 */
#include "economy/DealStruct.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "backend/HelperLogic.h"
#include "platform/StoreKitGateway.h"

namespace {

constexpr std::array<std::pair<std::string_view, DealStruct::kBadge>, 8> kBadges{{
    {"coins", DealStruct::kBadgeCoins},
    {"gems", DealStruct::kBadgeGems},
    {"bpoints", DealStruct::kBadgeBonusPoints},
    {"all-currency", DealStruct::kBadgeAllCurrency},
    {"boosts2x", DealStruct::kBadgeBoosts2x},
    {"boosts3x", DealStruct::kBadgeBoosts3x},
    {"boosts5x", DealStruct::kBadgeBoosts5x},
    {"boosts-all", DealStruct::kBadgeBoostsAll},
}};

} // namespace

void DealStruct::setBadgeIcon(const std::string& name) {
    // Reset first, so an unknown name gives no badge instead of leaving the former one.
    badge = kBadgeNone;
    for (const auto& [badgeName, code] : kBadges) {
        if (name == badgeName) badge = code;
    }
}

int DealStruct::getDealSecondsLeft() const {
    // Subtracts in 64 bits and stops at zero: a deal that ended 30 seconds ago gives 0, not -30.
    return static_cast<int>(std::max<std::int64_t>(std::int64_t{endTs} - HelperLogic::tsNow(), 0));
}

bool DealStruct::isReady() const {
    if (id.empty()) return false;
    // A free deal does not wait for the store; a paid one is held back until the store has listed
    // at least one product.
    const bool canBePaid = isFree || StoreKitGateway::gateway().getProductsCount() > 0;
    return canBePaid && getDealSecondsLeft() > 0 && isBannerLoaded();
}

std::string DealStruct::getUserPrice() const {
    if (productId.empty()) return {};
    const StoreKitGateway::Product product = StoreKitGateway::gateway().getProduct(productId);
    return product.isValid ? product.priceText : "";
}
