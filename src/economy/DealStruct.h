#pragma once

#include <string>

#include "core/UserMoney.h"
#include "economy/PromoBanner.h"
#include "engine/Geometry.h"

// A special offer: coins for a price, until a time. The points and scales place its texts on the banner.
struct DealStruct : PromoBanner {
    enum kBadge : int {
        kBadgeNone = 0,
        kBadgeCoins = 1,
        kBadgeGems = 2,
        kBadgeBonusPoints = 3,
        kBadgeAllCurrency = 4,
        kBadgeBoosts2x = 5,
        kBadgeBoosts3x = 6,
        kBadgeBoosts5x = 7,
        kBadgeBoostsAll = 8,
    };

    void finalizeSetup() { loadBanner(LoadImageQueueStruct::kPriorityNormal); }
    void setBadgeIcon(const std::string& name);

    int getDealSecondsLeft() const;
    // It runs, can be paid for and has its banner.
    bool isReady() const;
    // As the store writes it; empty when the store does not know the product.
    std::string getUserPrice() const;

    std::string id; // empty: there is no deal
    int endTs = 0;
    std::string msg;
    bool isFree = true;
    int price = 0; // whole US dollars
    std::string productId;
    kBadge badge = kBadgeNone;
    UserMoney coins;
    Vec2 coinsXY;
    float coinsS = 1;
    Vec2 timerXY;
    float timerS = 1;
    Vec2 priceXY;
    float priceS = 1;
    std::string freeUrl;
};
