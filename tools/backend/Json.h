#pragma once

#include <concepts>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace local {

// A JSON value that is copied like any other. Asked for something that it isn't, it answers that kind's empty value.
class Json {
public:
    using Array = std::vector<Json>;
    using Object = std::map<std::string, Json, std::less<>>;

    Json() = default;
    Json(bool flag) : value(flag) {}
    Json(std::integral auto number) : value(static_cast<std::int64_t>(number)) {}
    Json(double number) : value(number) {}
    Json(const char* text) : value(std::string(text)) {}
    Json(std::string text) : value(std::move(text)) {}
    Json(Array items) : value(std::move(items)) {}
    Json(Object members) : value(std::move(members)) {}

    // Both throw std::runtime_error, which says where the fault is.
    static Json parse(const std::string& text);
    static Json load(const std::filesystem::path& file);
    std::string dump() const;

    bool isNull() const { return std::holds_alternative<std::monostate>(value); }
    bool isInteger() const { return std::holds_alternative<std::int64_t>(value); }
    bool isText() const { return std::holds_alternative<std::string>(value); }
    bool isArray() const { return std::holds_alternative<Array>(value); }
    bool isObject() const { return std::holds_alternative<Object>(value); }

    // False for null, false, 0 and whatever is empty.
    bool isSet() const;

    std::int64_t integer() const;
    double real() const;
    const std::string& text() const;
    const Array& items() const;
    const Object& members() const;
    const Json& operator[](std::string_view key) const;

    // The first item whose member `key` is `wanted`, or null.
    const Json& find(std::string_view key, const Json& wanted) const;

    // A copy with the members of another object in addition to its own, or in their place.
    Json with(Object more) const;
    Json with(const std::same_as<Json> auto& more) const { return with(more.members()); }

    bool operator==(const Json& other) const;

private:
    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Object> value;
};

} // namespace local
