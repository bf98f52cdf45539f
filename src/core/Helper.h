#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/RandomSequence48.h"

enum class Language;

namespace tarvol {

// The game's one stream of random numbers, the names by which the backend knows the device, and string utilities.
class Helper {
public:
    // Seeds from the engine's clock.
    static void initRandSeeds();
    static void setRandSeed(long seed);

    static int getRandInt() { return randomSequence.next(); } // below 2^31
    static int getRandInt(int min, int max);                  // both included

    // One of the items, of which there must be some, by a single draw.
    static auto pickRandom(const auto& items) { return items[getRandInt(0, static_cast<int>(std::size(items)) - 1)]; }

    // Both ends are included, the upper by rounding: never index with these.
    static float getRandFloat() { return static_cast<float>(getRandInt()) * 0x1p-31f; }
    static float getRandFloat(float min, float max) { return min + getRandFloat() * (max - min); }

    // The time and a random fraction, to keep a request out of caches.
    static std::string getRandString();

    static std::string getTargetPlatformName();
    static std::string getLanguageTypeCode(Language language);
    static std::string getLanguageTypeCodeDefault();

    // These change `text` and answer a copy of it.
    static std::string trimr(std::string& text, std::string_view chars);
    static std::string triml(std::string& text, std::string_view chars);
    static std::string trim(std::string& text, std::string_view chars);

    static std::string replaceAll(std::string text, std::string_view from, std::string_view to);

    // Empty fields are kept, except one at the very end.
    static std::vector<std::string> splitString(std::string_view text, char delimiter);
    static void splitStringInner(std::string_view text, char delimiter, std::vector<std::string>& fields);

    // The separator follows every string, the last one too.
    static std::string joinStringsVector(const std::vector<std::string>& strings, const char* separator);

    // Writes the number in place of the first "%d", "%02d", "%ld" or the like. Anything else stays as it is, so the
    // pattern may come from anywhere.
    static std::string formatNumber(std::string_view pattern, long long number);

    // The whole number that the text begins with, after any blanks; 0 if there is none or it is out of range.
    static int parseInt(std::string_view text);

private:
    // Every draw of the game comes from here, one after another.
    static inline RandomSequence48 randomSequence;
};

inline int Helper::getRandInt(int min, int max) {
    const std::int64_t count = std::max<std::int64_t>(std::int64_t{max} - min + 1, 1);
    return static_cast<int>(min + getRandInt() % count);
}

} // namespace tarvol
