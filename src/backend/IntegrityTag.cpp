#include "backend/IntegrityTag.h"

#include <array>
#include <cmath>

#include "core/Helper.h"
#include "core/Saturate.h"

namespace {

// One input's share of the sum is (input % modulus + addend) * (random % randomModulus + randomAddend).
struct Term {
    int modulus;
    int addend;
    int randomModulus;
    int randomAddend;
};

// Shared with the server. Eight products of four-digit numbers always fit 32 bits.
constexpr std::array<Term, 8> kTerms{{
    {7919, 17, 4513, 29}, // request counter
    {6271, 43, 8117, 11}, // level stamp
    {9341, 71, 2767, 53}, // coins
    {3571, 23, 7207, 67}, // gems
    {5449, 89, 1931, 37}, // bonus points
    {2383, 31, 6473, 79}, // 2x boosts
    {8689, 59, 3259, 13}, // 3x boosts
    {1747, 97, 5851, 47}, // 5x boosts
}};
constexpr double kLevelStampFactor = 1024; // a power of two, so that no server's rounding can differ from ours
constexpr std::int64_t kCoinsModulus = 1'000'000'007;

// The server sees the stamp only to six decimals, so that is the value that counts.
int scaledLevelStamp(float levelStamp) {
    const double asWritten = std::nearbyint(levelStamp * 1e6) / 1e6;
    return saturatingCast<int>(asWritten * kLevelStampFactor);
}

} // namespace

std::string getSimpleCrc(int counter, float levelStamp, std::int64_t coins, int gems, int bonusPoints, int boosts2x,
                         int boosts3x, int boosts5x) {
    const int random = tarvol::Helper::getRandInt(100000, 999999);
    const int stamp = scaledLevelStamp(levelStamp);
    const int reducedCoins = static_cast<int>(coins % kCoinsModulus);
    const std::array inputs{counter, stamp, reducedCoins, gems, bonusPoints, boosts2x, boosts3x, boosts5x};

    int sum = 0;
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        const Term& term = kTerms[i];
        sum += (inputs[i] % term.modulus + term.addend) * (random % term.randomModulus + term.randomAddend);
    }
    return std::to_string(sum) + "." + std::to_string(random);
}
