/*
 * Wraps one seeded Mersenne Twister, so equal seeds and equal calls give equal rolls; each roll
 * takes one draw through below, whose count must be above zero.
 */
#pragma once

#include <cstdint>
#include <iterator>
#include <random>

// The random player's own dice, apart from the game's stream.
class Chance {
public:
    explicit Chance(std::uint32_t seed) : source(seed) {}

    int below(std::size_t count) { return static_cast<int>(source() % count); }
    bool percent(int share) { return below(100) < share; }
    float between(float low, float high) { return low + (high - low) * static_cast<float>(below(10'001)) / 10'000; }
    const auto& oneOf(const auto& items) { return items[below(std::size(items))]; }

private:
    std::mt19937 source;
};
