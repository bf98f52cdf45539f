#pragma once

#include <array>
#include <functional>

#include "core/UserCurrency.h"
#include "economy/GiftConfig.h"

// Keeps the server's timed gifts and the table of daily rewards. It credits nothing: the screen that collects does.
class GiftManager {
public:
    enum kGiftType : int {
        kGiftDaily = 501,
        kGiftCoins = 502,
        kGiftGems = 503,
        kGiftBonusPoints = 504,
        kGiftWheel = 505,
        kGiftAdCoins = 506,
    };

    static GiftManager& manager();
    void resetManagerData() { configs = {}; }

    // None for a kind that does not exist.
    GiftConfig* getConfigByType(kGiftType type);

    // Of the coins, the gems and the bonus points.
    int getReadyToCollectGiftsCount();

    static constexpr int kDailyDays = 21; // on the daily board, after which it starts again

    // Days count from 0.
    UserCurrency getReward_Daily(int day);
    // The day of the daily board that the next collect gives.
    int getDailyDay();

    // What collecting the gift puts into the wallet: today's reward of the daily board, or the amount of a timed gift.
    // Nothing for the wheel, which gives a spin, nor for the coins after an ad, which their banner credits.
    UserCurrency getReward(kGiftType type);
    // The most of each currency that collecting the gift can give on any day, by what the server last said of it.
    UserCurrency getLargestReward(kGiftType type);

    // Disarms the gift at once, so read its amount first. The callback hears whether the server agreed. A collect
    // whose reply is lost is sent again, and the screens credit what its repeat grants, or open the wheel for its spin.
    void fixUserDesireCollectGift(kGiftType type, std::function<void(bool success)> callback);

private:
    GiftManager() = default;

    std::array<GiftConfig, kGiftAdCoins - kGiftDaily + 1> configs;
};
