#pragma once

#include <string>
#include <string_view>

namespace tarvol {

// The digest that the backend signs and checks its traffic with.
class Crypto {
public:
    // SHA-1 of the data followed by the key, as 40 lower-case hexadecimal digits.
    static std::string sha1(std::string_view data, std::string_view key);
};

} // namespace tarvol
