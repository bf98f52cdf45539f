#pragma once

#include <cstdint>
#include <random>

#include "assets/draw/Box.h"

namespace art {

// Chance that repeats: a seed gives the same numbers on every machine.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : source(seed) {}

    float between(float low, float high) { return low + (high - low) * (source() >> 8) / float{1 << 24}; }
    int below(int count) { return static_cast<int>(source() % count); }

    Vec2 inside(Box box) {
        const float across = between(0, 1);
        return box.at(across, between(0, 1));
    }

private:
    std::mt19937 source;
};

} // namespace art
