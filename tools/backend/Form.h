#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace local {

// The fields of a query or a request's body. The game leaves some values unencoded, so "+" stands for itself, and so
// does a "%" that starts no escape. A field that is missing or no number reads as empty or 0.
class Form {
public:
    explicit Form(std::string_view encoded);

    bool has(const std::string& name) const { return fields.contains(name); }
    std::string text(const std::string& name) const;
    std::int64_t integer(const std::string& name) const;
    double real(const std::string& name) const;

    // Whether one of the values of a repeated field starts so.
    bool lists(const std::string& name, std::string_view start) const;

private:
    std::multimap<std::string, std::string> fields;
};

// The number that a text starts with, or 0.
std::int64_t leadingInteger(std::string_view text);

} // namespace local
