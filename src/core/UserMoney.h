#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <string>

#include "core/Saturate.h"

// An amount of coins. Its arithmetic saturates, so no win is so large that it wraps into a debt.
struct UserMoney {
    static const UserMoney ZERO;

    std::int64_t value = 0;

    constexpr UserMoney() = default;
    constexpr UserMoney(std::integral auto coins) : value(static_cast<std::int64_t>(coins)) {}

    // Truncates toward zero.
    static constexpr UserMoney fromReal(double coins) { return saturatingCast<std::int64_t>(coins); }

    constexpr auto operator<=>(const UserMoney&) const = default;

    constexpr UserMoney operator+(UserMoney other) const { return saturatingAdd(value, other.value); }
    constexpr UserMoney operator-(UserMoney other) const { return saturatingSubtract(value, other.value); }
    constexpr UserMoney operator*(double factor) const { return fromReal(static_cast<double>(value) * factor); }
    constexpr UserMoney& operator+=(UserMoney other) { return *this = *this + other; }
    constexpr UserMoney& operator-=(UserMoney other) { return *this = *this - other; }

    // "1,234,567", or "1.23M" in the short form.
    std::string toString(bool shortForm = false) const;
};

inline constexpr UserMoney UserMoney::ZERO{};
