#pragma once

#include <string>

#include "core/UserMoney.h"

// Some of every currency: a reward, a price or a whole wallet.
struct UserCurrency {
    static const UserCurrency ZERO;

    UserMoney coins = {};
    int gems = 0;
    int bonusPoints = 0;
    int boosts2x = 0;
    int boosts3x = 0;
    int boosts5x = 0;
    int cx = 0; // the number of spins in a free-spins reward

    constexpr bool operator==(const UserCurrency&) const = default;

    // Every part times the factor, truncated toward zero.
    UserCurrency operator*(float factor) const;
    // Part by part, and no part wraps.
    UserCurrency& operator+=(const UserCurrency& more);
    UserCurrency& operator-=(const UserCurrency& less);
    UserCurrency operator+(const UserCurrency& more) const { return UserCurrency(*this) += more; }
    UserCurrency operator-(const UserCurrency& less) const { return UserCurrency(*this) -= less; }

    // No part is positive.
    constexpr bool isEmpty() const {
        return coins <= 0 && gems <= 0 && bonusPoints <= 0 && boosts2x <= 0 && boosts3x <= 0 && boosts5x <= 0 &&
               cx <= 0;
    }

    // A text that only equal bundles share, for use as a cache key.
    std::string toStringStamp() const;
};

inline constexpr UserCurrency UserCurrency::ZERO{};
