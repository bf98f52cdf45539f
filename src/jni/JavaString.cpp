/*
 * Both directions go through whole code points. Reading from Java joins surrogate pairs and
 * appends each code as UTF-8; writing to Java decodes the UTF-8 and splits every code from 0x10000
 * up into a pair again.
 */
#include "jni/JavaString.h"

#include <vector>

#include "engine/Utf8.h"

namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kFirstOfPair = 0xD800;
constexpr char32_t kSecondOfPair = 0xDC00;
constexpr char32_t kPairHalfValues = 0x400;
constexpr char32_t kFirstPaired = 0x10000;

bool isIn(char32_t half, char32_t unit) {
    return unit >= half && unit < half + kPairHalfValues;
}

} // namespace

std::string fromJava(JNIEnv& env, jstring text) {
    if (!text) return "";
    std::vector<jchar> units(env.GetStringLength(text));
    env.GetStringRegion(text, 0, static_cast<jsize>(units.size()), units.data());
    if (env.ExceptionCheck()) return "";

    std::string result;
    for (std::size_t i = 0; i < units.size(); ++i) {
        char32_t code = units[i];
        if (isIn(kFirstOfPair, code) && i + 1 < units.size() && isIn(kSecondOfPair, units[i + 1])) {
            // For 0xD83D 0xDE00 this gives 0x10000 + 0x3D * 0x400 + 0x200 = 0x1F600. The increment
            // also steps over the second half, which would otherwise be read again as a lone one.
            code = kFirstPaired + (code - kFirstOfPair) * kPairHalfValues + (units[++i] - kSecondOfPair);
        }
        // A half without its partner is no character and has no valid UTF-8 form, so the
        // replacement character takes its place.
        appendUtf8(result, isIn(kFirstOfPair, code) || isIn(kSecondOfPair, code) ? kReplacement : code);
    }
    return result;
}

jstring toJava(JNIEnv& env, std::string_view text) {
    std::vector<jchar> units;
    for (const char32_t code : decodeUtf8(text)) {
        if (code < kFirstPaired) {
            units.push_back(code);
        } else {
            // The reverse of the joining: 0x1F600 less 0x10000 is 0xF600, which splits into 0x3D
            // and 0x200, giving 0xD83D 0xDE00.
            units.push_back(kFirstOfPair + (code - kFirstPaired) / kPairHalfValues);
            units.push_back(kSecondOfPair + (code - kFirstPaired) % kPairHalfValues);
        }
    }
    return env.NewString(units.data(), static_cast<jsize>(units.size()));
}
