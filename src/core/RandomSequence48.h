#pragma once

#include <cstdint>

// The C library's 48-bit linear congruential sequence, as its lrand48 family draws it: the same numbers in the same
// order, so that a seed replays what it always did, but drawn inline and without the library's lock.
class RandomSequence48 {
public:
    // As the library seeds it: the seed's low 32 bits above a fixed low word.
    void seed(long seed) { state = (static_cast<std::uint64_t>(seed) & kSeedMask) << kSeedShift | kSeedLowWord; }

    // A number from 0 to 2^31 - 1: the top 31 bits of the next state.
    int next() {
        state = (kMultiplier * state + kIncrement) & kStateMask;
        return static_cast<int>(state >> kDroppedBits);
    }

private:
    static constexpr std::uint64_t kMultiplier = 0x5DEECE66D;
    static constexpr std::uint64_t kIncrement = 0xB;
    static constexpr std::uint64_t kStateMask = (std::uint64_t{1} << 48) - 1;
    static constexpr int kDroppedBits = 17;
    static constexpr std::uint64_t kSeedMask = 0xFFFFFFFF;
    static constexpr int kSeedShift = 16;
    static constexpr std::uint64_t kSeedLowWord = 0x330E;
    // Unseeded, the library starts from zero.
    std::uint64_t state = 0;
};
