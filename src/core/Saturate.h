#pragma once

#include <concepts>
#include <limits>

// Whole-number arithmetic that stops at the ends of the type's range instead of wrapping.

template <std::signed_integral T>
constexpr T saturatingAdd(T a, T b) {
    T sum{};
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template <std::signed_integral T>
constexpr T saturatingSubtract(T a, T b) {
    T difference{};
    if (!__builtin_sub_overflow(a, b, &difference)) return difference;
    return b < 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

// Truncates toward zero. What is not a number gives 0.
template <std::signed_integral T>
constexpr T saturatingCast(double real) {
    using Limits = std::numeric_limits<T>;
    if (real != real) return 0;
    if (real >= static_cast<double>(Limits::max())) return Limits::max();
    if (real <= static_cast<double>(Limits::min())) return Limits::min();
    return static_cast<T>(real);
}
