#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Geometry.h"

// A machine's jackpot as the backend set it. The amount grows steadily from the moment the record was made.
struct DealJackpotStruct {
    enum kType : int { kTypeNone = 0, kTypeStandard = 1, kTypeHuge = 2, kTypeRoyal = 3 };

    // "royal" or "huge"; anything else is the standard type.
    static kType typeNamed(std::string_view name);

    DealJackpotStruct();

    std::int64_t getAmountForNowMax() const;
    // A lower tier is a share of the machine's own. Where the backend names no divisor, each tier down is a thousandth.
    std::int64_t getAmountOfTier(kType tier) const;

    kType type = kTypeNone;
    std::int64_t amount = 0;
    std::int64_t increment = 0; // Per second.
    float fontSize = 20;
    float updatePeriod = 0.33f; // Seconds between refreshes of the shown amount.
    Vec2 imageOffset;
    float imageScale = 0; // 0 or less shows no badge in the gameplay bar.
    std::string msgbox;   // Opened by the badge's info button.
    // These turn the amount into the prizes of the lower tiers.
    int divisorStandard = 0;
    int divisorHuge = 0;
    std::int64_t baseCoinAmount = 1'000'000; // Of the jackpot wheel's plain sectors.
    double createdAt;                        // Seconds since the epoch.
};
