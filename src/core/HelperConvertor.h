#pragma once

#include <cstdint>
#include <string>

// Amounts and durations as the player reads them.
class HelperConvertor {
public:
    // "59:59", or "1:00:00" from an hour on or when asked.
    static std::string secondsToTime(int seconds, bool withHours);

    // "1,234,567"
    static std::string friendlyNumber(std::int64_t amount, const std::string& separator = ",");
    // The same below a million; from there on "1.23M", "2.50G", "1.00T", never rounded up.
    static std::string friendlyShortNumber(std::int64_t amount, const std::string& separator = ",");
};
