#include "backend/HelperLogic.h"

#include <algorithm>

#include "core/Helper.h"
#include "engine/Clock.h"
#include "engine/Engine.h"

namespace {

constexpr std::string_view kDigitsAndCapitals = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::string_view kUpperHexDigits = "0123456789ABCDEF";
constexpr std::string_view kLowerHexDigits = "0123456789abcdef";

std::string randomText(int length, std::string_view alphabet) {
    std::string text;
    for (int i = 0; i < length; ++i) text += tarvol::Helper::pickRandom(alphabet);
    return text;
}

bool isUnreserved(unsigned char byte) {
    return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') ||
           byte == '-' || byte == '.' || byte == '_' || byte == '~';
}

} // namespace

std::int64_t HelperLogic::tsNow() {
    return static_cast<std::int64_t>(tsNowFloat());
}

double HelperLogic::tsNowFloat() {
    return Engine::clock().now();
}

bool HelperLogic::isInArray(const std::vector<std::string>& list, const std::string& text) {
    return std::ranges::find(list, text) != list.end();
}

std::string HelperLogic::joinArray(const std::vector<std::string>& list, const std::string& separator) {
    std::string joined;
    for (const std::string& text : list) {
        if (&text != &list.front()) joined += separator;
        joined += text;
    }
    return joined;
}

std::string HelperLogic::generateID(int length) {
    return randomText(length, kUpperHexDigits);
}

std::string HelperLogic::generateIDextended(int length) {
    return randomText(length, kDigitsAndCapitals);
}

std::string HelperLogic::urlEncode(std::string_view text) {
    std::string encoded;
    for (const unsigned char byte : text) {
        if (isUnreserved(byte)) {
            encoded += static_cast<char>(byte);
        } else {
            encoded += {'%', kLowerHexDigits[byte / 16], kLowerHexDigits[byte % 16]};
        }
    }
    return encoded;
}
