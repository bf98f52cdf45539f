/*
 * Writes durations and amounts as text for people to read, with large amounts either grouped by
 * thousands or shortened to a unit.
 */
#include "core/HelperConvertor.h"

#include "core/Helper.h"

namespace {

constexpr int kSecondsInMinute = 60;
constexpr int kSecondsInHour = 3600;
constexpr std::size_t kDigitsInGroup = 3;

struct Unit {
    std::int64_t size;
    char letter;
};

// The largest unit comes first, as the search below takes the first one that the amount reaches.
constexpr Unit kUnits[] = {{1'000'000'000'000, 'T'}, {1'000'000'000, 'G'}, {1'000'000, 'M'}};

std::string twoDigits(std::int64_t number) {
    return tarvol::Helper::formatNumber("%02d", number);
}

} // namespace

// 3725 gives "1:02:05", and 125 gives "2:05", or "0:02:05" with hours.
std::string HelperConvertor::secondsToTime(int seconds, bool withHours) {
    const int hours = seconds / kSecondsInHour;
    const int minutes = seconds % kSecondsInHour / kSecondsInMinute;
    const std::string lead =
        hours > 0 || withHours ? std::to_string(hours) + ':' + twoDigits(minutes) : std::to_string(minutes);
    return lead + ':' + twoDigits(seconds % kSecondsInMinute);
}

std::string HelperConvertor::friendlyNumber(std::int64_t amount, const std::string& separator) {
    std::string text = std::to_string(amount);
    const std::size_t signLength = amount < 0 ? 1 : 0;
    // Going from the right keeps the positions still to come valid. The sign is not counted as a
    // digit, so -123456 gets one separator.
    for (std::size_t at = text.size(); at > signLength + kDigitsInGroup;) {
        at -= kDigitsInGroup;
        text.insert(at, separator);
    }
    return text;
}

std::string HelperConvertor::friendlyShortNumber(std::int64_t amount, const std::string& separator) {
    for (const auto& [size, letter] : kUnits) {
        if (amount < size) continue;
        // The rest is cut, not rounded: 1,999,999 gives "1.99M".
        const std::int64_t hundredths = amount % size / (size / 100);
        return std::to_string(amount / size) + '.' + twoDigits(hundredths) + letter;
    }
    return friendlyNumber(amount, separator);
}
