#pragma once

#include <optional>
#include <string>
#include <vector>

// One of the host's classes, whose static methods take strings and answer a string or nothing. A method's signature
// follows from how it is called. Calling one that is missing does nothing.
class HostClass {
public:
    using Arguments = std::vector<std::string>;

    constexpr explicit HostClass(const char* path) : path(path) {}

    // Calls a method that returns nothing.
    void tell(const std::string& method, const Arguments& arguments = {}) const;

    // Calls a method that returns a string. A missing one answers an empty text, or none when it is only tried.
    std::string ask(const std::string& method, const Arguments& arguments = {}) const;
    std::optional<std::string> tryAsk(const std::string& method, const Arguments& arguments = {}) const;

    // Whether the answer is "1".
    bool confirms(const std::string& method, const Arguments& arguments = {}) const;

private:
    const char* path;
};
