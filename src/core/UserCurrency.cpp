/*
 * Does the arithmetic of whole bundles part by part, with saturating helpers in place of the plain
 * operators, and writes a bundle as text. A part added to the bundle has to be added to each
 * function here as well.
 */
#include "core/UserCurrency.h"

std::string UserCurrency::toStringStamp() const {
    // The key and the ";" keep neighbours apart: 1 gem and 23 points give "g=1;bp=23;", while 12
    // and 3 give "g=12;bp=3;".
    const auto part = [](const char* key, std::int64_t amount) { return key + std::to_string(amount) + ';'; };
    return part("c=", coins.value) + part("g=", gems) + part("bp=", bonusPoints) + part("b2=", boosts2x) +
           part("b3=", boosts3x) + part("b5=", boosts5x) + part("cx=", cx);
}

UserCurrency UserCurrency::operator*(float factor) const {
    const auto scaled = [factor](int part) { return saturatingCast<int>(static_cast<double>(part) * factor); };
    return {coins * factor,   scaled(gems),     scaled(bonusPoints), scaled(boosts2x),
            scaled(boosts3x), scaled(boosts5x), scaled(cx)};
}

UserCurrency& UserCurrency::operator+=(const UserCurrency& more) {
    coins += more.coins;
    gems = saturatingAdd(gems, more.gems);
    bonusPoints = saturatingAdd(bonusPoints, more.bonusPoints);
    boosts2x = saturatingAdd(boosts2x, more.boosts2x);
    boosts3x = saturatingAdd(boosts3x, more.boosts3x);
    boosts5x = saturatingAdd(boosts5x, more.boosts5x);
    cx = saturatingAdd(cx, more.cx);
    return *this;
}

// Parts may go below zero: 2 gems less 5 leave -3. `UserStoreManager` does its own clamping.
UserCurrency& UserCurrency::operator-=(const UserCurrency& less) {
    coins -= less.coins;
    gems = saturatingSubtract(gems, less.gems);
    bonusPoints = saturatingSubtract(bonusPoints, less.bonusPoints);
    boosts2x = saturatingSubtract(boosts2x, less.boosts2x);
    boosts3x = saturatingSubtract(boosts3x, less.boosts3x);
    boosts5x = saturatingSubtract(boosts5x, less.boosts5x);
    cx = saturatingSubtract(cx, less.cx);
    return *this;
}
