#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Odds and ends that the managers and the scenes share.
class HelperLogic {
public:
    // Seconds since the Unix epoch.
    static std::int64_t tsNow();
    static double tsNowFloat();

    static bool isInArray(const std::vector<std::string>& list, const std::string& text);
    static std::string joinArray(const std::vector<std::string>& list, const std::string& separator);

    // Random upper-case hexadecimal digits; random digits and capitals.
    static std::string generateID(int length);
    static std::string generateIDextended(int length);

    static std::string urlEncode(std::string_view text);
};
